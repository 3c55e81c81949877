#include "jobheader/CPDLInit.h"

#include <map>

namespace dodezo {

void CPDLInit::SendVRSE_CollateDetails(CApiPDLHost* pHost)
{
    constexpr uint32_t NumbersPerLine = 32;

    const JobRecords job(pHost);
    if (!job.HasMain())
        return;

    const std::string_view entry = job.model.Has(ModelCap::BareMailboxNumbers) ? "%d " : "(User %d)";
    std::map<uint32_t, std::string> lines;
    for (const uint32_t nMailbox : SelectedMailboxes(pHost))
        AppendFormat(lines[(nMailbox - 1) / NumbersPerLine], entry, nMailbox);

    JobStream stream = Stream(pHost);
    stream.Write("    userdict /UICollateDetails g @ /Mode 8 put /Destination [\n");
    for (const auto& [nGroup, entries] : lines)
        stream.Format("      %s", entries).Write("\r\n");
    stream.Write(lines.empty() ? "      1 ] put" : "    ] put").Write("\r\n");
}

} // namespace dodezo
