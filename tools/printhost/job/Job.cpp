/*
 * Reads a job file into settings, resources and pages, all in the constructor. The text becomes a
 * JSON document, from which nodes read one part after the other, and later parts lean on earlier
 * ones. Whatever fails on the way throws, so a Job that exists has been read whole.
 */
#include "printhost/job/Job.h"

#include "printhost/Errors.h"
#include "printhost/Files.h"

#include <nlohmann/json.hpp>

namespace printhost {
namespace {

nlohmann::json ParseJson(const Bytes& text)
{
    try {
        return nlohmann::json::parse(AsText(text));
    } catch (const nlohmann::json::exception& error) {
        // The library puts a code in front, and behind what it last read, which may be a password or not even text.
        const std::string message = error.what();
        throw BadFile("is not JSON:" + message.substr(0, message.find("; last read")).substr(message.find(']') + 1));
    }
}

Page ReadPage(const Node& node, const JobSettings& settings, Resources& resources)
{
    node.AllowKeys({"calls", "paper", "landscape", "repeat"});
    Page page = {settings.ReadSheet(node), node.Optional("repeat", &Node::Number<uint32_t>, 1U), {}};
    const std::vector<Node> calls = node["calls"].Items();
    page.calls.reserve(calls.size());
    for (const Node& call : calls)
        page.calls.push_back(ReadCall(call, resources));
    return page;
}

} // namespace

Job::Job(const std::filesystem::path& file, const Delivery& delivery)
{
    const nlohmann::json document = ParseJson(InputFile(file).ReadAll());
    const Node job(document);
    job.AllowKeys({"title", "dpi", "paper", "pdfLevel", "embedFonts", "compress", "monochrome", "copies", "duplex",
                   "security", "autoName", "fields", "fonts", "bitmaps", "pages"});

    if (const auto name = job.Find("title"))
        title = FromUtf8(name->Text());
    // The order matters: the resources take the resolution read here, and the pages need the job's
    // paper as their default and the resources that their calls name.
    settings.Read(job, file.parent_path(), delivery);
    resources.Load(job, file.parent_path(), settings.resolution.wDpiY);
    for (const Node& page : job["pages"].Items())
        pages.push_back(ReadPage(page, settings, resources));
}

} // namespace printhost
