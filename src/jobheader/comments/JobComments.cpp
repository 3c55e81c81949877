#include "jobheader/CPDLInit.h"

#include "base/DriverSettings.h"
#include "jobheader/TextGuard.h"
#include "jobheader/text/PjlText.h"

#include <span>

namespace dodezo {
namespace {

constexpr size_t ProductTagLength = 4;

std::string ProductTag()
{
    return Guard(ReadDriverSettingText(u"ProductTag", "DEZO"), ValuePlace::CommentField).substr(0, ProductTagLength);
}

// The label tells the device's accounting who makes the copies, and whether they are collated.
std::string CopiesField(const JobRecords& job)
{
    const int32_t nCopies = job.IsAnsiHost() ? job.host.GetCopyCount() : job.Copies();

    std::string_view label = "COPY";
    if (job.IsCollated() && job.DeviceCanCollate())
        label = "QTY";
    else if (job.IsCollated() && nCopies >= 2 && CPDLInit::GetDeviceCopies(&job.host) == 1)
        label = "SQTY";
    return Format(" %s %d;", label, nCopies);
}

std::string InsertPageList(const MainPrivateData& main)
{
    constexpr size_t ListedPages = 10;

    std::string list = Format("%d", main.awInsertPages[0]);
    for (const uint16_t wPage : std::span(main.awInsertPages).subspan(1, ListedPages - 1)) {
        if (wPage >= 3 && wPage <= 255)
            AppendFormat(list, ",%d", wPage);
    }
    return list;
}

// The settings hold each kind of sheet twice, once for either PJL dialect.
std::string SpecialSheetFields(const MainPrivateData& main)
{
    std::string fields;
    if (main.dwCover.bOn || main.dwSheetOption1.bOn)
        AppendFormat(fields, " CVR %d;", main.dwCover.bBack || main.dwSheetOption1.bBack ? 2 : 1);
    if (main.dwInsert.bOn || main.dwSheetOption2.bOn)
        AppendFormat(fields, " PGIS %s;", InsertPageList(main));
    if (main.dwInterleaf.bOn || main.dwSheetOption3.bOn)
        fields += " TSIS 1;";
    return fields;
}

bool PrintsInColor(const JobRecords& job)
{
    if (job.model.HasFullColorLevel())
        return !job.main.PrintsMonochrome();
    return job.model.Has(ModelCap::ColorDevice) && job.settings.QueryFlag206();
}

} // namespace

void CPDLInit::SendProductCodeComment(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    Stream(pHost)
        .Format("@PJL COMMENT=\"%s:", ProductTag())
        .Format("UP %d;%s%s\"\r\n", job.main.wPagesPerSheet, CopiesField(job), SpecialSheetFields(job.main));
}

void CPDLInit::SendJobInfoComment(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    job.ClearDuplexWithoutUnit();
    job.ApplyForcedMonochrome();

    const std::string address = Guard(GetLocalAddressString(pHost).value_or(NoAddress), ValuePlace::CommentField);
    Stream(pHost)
        .Write("@PJL COMMENT=\"INFO:")
        .Format("NUP %d; DUPLEX %s;%s COLORMODE %s; IPADDRESS <%s>;\"\r\n", job.main.wPagesPerSheet,
                OnOrOff(job.main.wDuplex.IsTwoSided()), CopiesField(job), PrintsInColor(job) ? "COLOR" : "MONO",
                address);
}

} // namespace dodezo
