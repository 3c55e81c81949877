// Lines that tell the device's operator about the job, and change nothing in how it prints.

#include "jobheader/CPDLInit.h"

#include "jobheader/text/PjlText.h"
#include "platform/System.h"

#include <algorithm>

namespace dodezo {

void CPDLInit::SendPJL_OPMSG(CApiPDLHost* pHost)
{
    constexpr size_t MostBytes = 32;
    const JobRecords job(pHost);
    const std::string_view message = job.main.szOperatorMessage.View().substr(0, MostBytes);
    if (!message.empty() && std::ranges::all_of(message, IsAsciiOrKatakana))
        Stream(pHost).QuotedLine("@PJL OPMSG DISPLAY=\"", message);
}

void CPDLInit::SendPJL_COMMENTAPP(CApiPDLHost* pHost)
{
    const std::string wholePath = ToMultiByte(platform::System::Get().ProgramPath(), CodePage::Ansi);
    const std::string_view path = CutText(wholePath, MaxPath - 1, CodePage::Ansi);
    if (!path.empty())
        Stream(pHost).CommentLine("@PJL COMMENT=\"APP:", InDeviceEncoding(path, pHost));
}

void CPDLInit::SendPJL_COMMENTCARBONCOPY(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const auto isInUse = [](const CarbonCopySet& set) { return set.dwCopies != 0; };
    if (const auto nSets = std::ranges::count_if(job.main.aCarbonCopySets, isInUse))
        Stream(pHost).CommentLine("@PJL COMMENT=\"CARBONCOPY ", Format("%d", nSets));
}

} // namespace dodezo
