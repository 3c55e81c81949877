/*
 * Sends the paper size and media type as PJL lines, and gives the Dictaline names for both. The
 * shared name functions supply most of the words; the additions here cover index tabs and some
 * Japanese formats.
 */
#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "host/MediaNames.h"
#include "jobheader/paper/DeviceNumbers.h"

namespace dodezo {
namespace {

// What the senders name beyond the driver's common vocabulary.
constexpr Row<uint16_t, std::string_view> FurtherDictalinePaperNames[] = {
    {Paper::EnvelopeC6, "YOUKEI_2"},
    {Paper::Kakugata2, "KAKUGATA_2"},
    {Paper::Nagagata3, "NAGAGATA_3"},
    {Paper::Nagagata4, "NAGAGATA_4"},
    {Paper::DoubleJapanesePostcard, "OUFUKU_HAGAKI"},
    {Paper::EnvelopeYou4, "YOUKEI_4"},
    {Paper::Younaga3, "YOUNAGA_3"},
};

} // namespace

uint32_t CPDLInit::SendPJL_SETPAPER(CApiPDLHost* pHost)
{
    // There are two fallbacks: Letter stands in for a missing record, and "LETTER" for a code that
    // has no PJL name.
    const uint16_t wPaperCode = SheetPaperCode(JobRecords(pHost), Paper::Letter);
    return Stream(pHost).Format("@PJL SET PAPER=%s\n", PjlPaperName(wPaperCode).value_or("LETTER")).Result();
}

uint32_t CPDLInit::SendPJL_SETMEDIATYPE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    // Without this record for the model, nothing is sent and the result is 0.
    if (!job.ModelRecord(ModelItem::MediaType, 0))
        return 0;

    const bool bIndexTabs = job.devMode.dmMediaType == Media::IndexTabs && !job.main.HasSpecialSheets();
    const std::string_view name = bIndexTabs ? "INDEXTABS" : PjlMediaName(job, job.devMode.dmMediaType);
    return Stream(pHost).Format("@PJL SET MEDIATYPE=%s\n", name).Result();
}

std::string_view CPDLInit::GetDictalinePaperName(CApiPDLHost* pHost, uint16_t wPaperCode)
{
    // Comes first because m_bModelCode51Series is read below.
    UpdateModelFlags(pHost);
    const std::string_view commonName = DictalinePaperName(JobRecords(pHost), wPaperCode);
    // Models outside the series keep the common name for these four envelopes. The other rows,
    // such as YOUKEI_2, apply to all models.
    if (IsJapaneseEnvelope(wPaperCode) && !m_bModelCode51Series)
        return commonName;
    return LookUp(FurtherDictalinePaperNames, wPaperCode).value_or(commonName);
}

std::string_view CPDLInit::GetDictalineMediaName(CApiPDLHost* pHost, uint16_t wMediaCode)
{
    return DictalineMediaName(JobRecords(pHost), wMediaCode);
}

} // namespace dodezo
