/*
 * Reads the command line, then either plays a job file through the driver module or shows the
 * module's options dialog. Errors travel as exceptions up to Run, which turns them into one line
 * on standard error and an exit status. On both ways the settings are created before the module
 * that is given them, and so are destroyed after it.
 */
#include "base/Format.h"
#include "printhost/Errors.h"
#include "printhost/Files.h"
#include "printhost/JobHost.h"
#include "printhost/Module.h"
#include "printhost/Options.h"
#include "printhost/Process.h"

#include <algorithm>

namespace printhost {
namespace {

std::unique_ptr<Job> LoadJob(const Options& options)
{
    const Delivery delivery = {FromUtf8(options.saveFile), !options.printFile.empty()};
    // SetDelivery assigns the name without measuring it, so its length is checked here first.
    if (delivery.saveFile.size() >= MaxPath)
        throw FatalError(ExitStatus::BadInput, options.saveFile + ": the name is too long for the driver's settings");
    try {
        return std::make_unique<Job>(PathFromUtf8(options.jobFile), delivery);
    } catch (const BadFile& error) {
        throw FatalError(ExitStatus::BadInput, options.jobFile + ": " + error.what());
    }
}

void CheckSpool(const Spool& spool, const Options& options)
{
    if (!spool.HasFailed())
        return;
    const std::string reason = options.printFile.empty() ? "without --print" : "to " + options.printFile;
    throw FatalError(ExitStatus::Failed, options.jobFile + ": the job stream cannot be written " + reason);
}

void RunJob(const Options& options)
{
    const std::unique_ptr<Job> pJob = LoadJob(options);
    const Module module(options.moduleFile, pJob->settings);

    Spool spool(options.printFile);
    // Catches a target that fails on opening, before any call is played.
    CheckSpool(spool, options);
    JobHost host(*pJob, spool);
    const char* pszFailedCall = host.Play(*module.CreatePdl());
    spool.Close();

    // Checked again after Close, as the last writes may fail only then. A broken stream is
    // reported ahead of a failed call.
    CheckSpool(spool, options);
    if (pszFailedCall) {
        const std::string target = options.saveFile.empty() ? "" : " for " + options.saveFile;
        throw FatalError(ExitStatus::Failed, Format("%s: %s failed%s", options.jobFile, pszFailedCall, target));
    }
}

// One object plays both parts that the dialog asks for, so GetEnvironment returns the object
// itself. Its settings start as the defaults, as no job is read.
struct DialogHost final : CApiDlgHost, CApiDlgEnvironment {
    JobSettings settings;

    CApiDlgEnvironment* GetEnvironment() override { return this; }
    CApiSettings* GetSettings() override { return &settings; }
    uint32_t GetEnvironmentCode() override { return settings.GetEnvironmentCode(); }
};

void RunDialog(const Options& options)
{
    DialogHost host;
    host.settings.nUILanguage = options.wLanguage;
    // Unless the settings fix the language, the texts follow the user's locale.
    host.settings.module.bFixedUILanguage = 1;
    host.settings.module.dwUILanguage = options.wLanguage;
    const Module module(options.moduleFile, host.settings);
    // Only a negative result counts as failure; after any other, Run returns Done.
    if (module.CreateOptionsDialog()->DoModal(nullptr, module.Handle(), 0, &host) < 0)
        throw FatalError(ExitStatus::Failed, "the options dialog cannot be shown here");
}

// A file name or a key may hold anything, and the report must stay one line.
ExitStatus Report(ExitStatus status, std::string message)
{
    // The parameter is unsigned so that the bytes of UTF-8 letters beyond ASCII, 0x80 and above,
    // don't count as negative and get replaced.
    const auto isControl = [](unsigned char ch) { return ch < ' '; };
    std::replace_if(message.begin(), message.end(), isControl, '?');
    platform::FileSystem::Get().Write(StandardError(), AsBytes("printhost: " + message + '\n'));
    return status;
}

ExitStatus Run(int argc, char** argv)
{
    // Declared outside the try block so that the last handler can name the job file. It stays
    // empty if parsing throws, and also if ParseOptions leaves nothing to run, which still ends as
    // Done.
    std::optional<Options> options;
    try {
        options = ParseOptions(ProgramArguments(argc, argv));
        if (options)
            options->bDialog ? RunDialog(*options) : RunJob(*options);
        return ExitStatus::Done;
    } catch (const FatalError& error) {
        return Report(error.status, error.what());
    } catch (const std::exception& error) {
        return Report(ExitStatus::Failed, (options ? options->jobFile + ": " : "") + error.what());
    }
}

} // namespace
} // namespace printhost

int main(int argc, char** argv)
{
    printhost::SurviveFailedWrites();
    return static_cast<int>(printhost::Run(argc, argv));
}
