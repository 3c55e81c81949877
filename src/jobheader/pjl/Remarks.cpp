// Lines that tell the device's operator about the job, and change nothing in how it prints.

#include "jobheader/CPDLInit.h"

#include "jobheader/TextGuard.h"
#include "platform/System.h"

#include <algorithm>

namespace dodezo {
namespace {

// The panel shows ASCII and half-width katakana.
bool IsPanelCharacter(uint8_t byte)
{
    return (byte >= 0x20 && byte <= 0x7F) || (byte >= 0xA0 && byte <= 0xDF);
}

void SendComment(JobStream stream, std::string_view opening, std::string_view field)
{
    stream.Write(opening).Write(Guard(field, ValuePlace::CommentField)).Write(";").Write("\"").Write("\r\n");
}

} // namespace

void CPDLInit::SendPJL_OPMSG(CApiPDLHost* pHost)
{
    constexpr size_t MostBytes = 32;
    const JobRecords job(pHost);
    const std::string_view message = job.main.szOperatorMessage.View().substr(0, MostBytes);
    if (!message.empty() && std::ranges::all_of(message, IsPanelCharacter))
        SendNameLine(pHost, "@PJL OPMSG DISPLAY=\"", message);
}

void CPDLInit::SendPJL_COMMENTAPP(CApiPDLHost* pHost)
{
    const std::string wholePath = ToMultiByte(platform::System::Get().ProgramPath(), CodePage::Ansi);
    std::string path(CutText(wholePath, MaxPath - 1, CodePage::Ansi));
    if (path.empty())
        return;
    if (TakesUtf8Names(JobRecords(pHost)))
        path = MakeTimeStampedJobName(path, pHost, /*bNoStamp=*/true);
    SendComment(Stream(pHost), "@PJL COMMENT=\"APP:", path);
}

void CPDLInit::SendPJL_COMMENTCARBONCOPY(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const auto isInUse = [](const CarbonCopySet& set) { return set.dwCopies != 0; };
    if (const auto nSets = std::ranges::count_if(job.main.aCarbonCopySets, isInUse))
        SendComment(Stream(pHost), "@PJL COMMENT=\"CARBONCOPY ", Format("%d", nSets));
}

} // namespace dodezo
