/*
 * Turns the host's paper and source codes into the devices' own numbers. For paper, the custom
 * sizes are settled first, then the limit to A4, and the table is read last. For sources, the
 * exceptions of certain models go before the shared table. The functions keep no state, so their
 * answers rest on the arguments and the host's records.
 */
#include "jobheader/paper/DeviceNumbers.h"

#include "base/Table.h"

namespace dodezo {
namespace {

// Several codes share a number, such as Tabloid and Ledger with 12, so a number can't be turned
// back into one paper code.
constexpr Row<uint16_t, uint16_t> SizeNumbers[] = {
    {Paper::Letter, 6},
    {Paper::Tabloid, 12},
    {Paper::Ledger, 12},
    {Paper::Legal, 7},
    {Paper::Statement, 50},
    {Paper::Executive, 5},
    {Paper::A3, 10},
    {Paper::A4, SizeNumber::A4},
    {Paper::A5, 13},
    {Paper::B4, 11},
    {Paper::B5, 9},
    {Paper::Folio, 51},
    {Paper::Envelope9, 16},
    {Paper::Envelope10, 2},
    {Paper::EnvelopeDL, 3},
    {Paper::EnvelopeC5, 4},
    {Paper::EnvelopeC4, 30},
    {Paper::EnvelopeC6, 52},
    {Paper::EnvelopeMonarch, 1},
    {Paper::EnvelopePersonal, 17},
    {Paper::JapanesePostcard, 31},
    {Paper::Kakugata2, 45},
    {Paper::Nagagata3, 46},
    {Paper::Nagagata4, 48},
    {Paper::DoubleJapanesePostcard, 32},
    {Paper::EnvelopeYou4, 53},
    {Paper::A6, 14},
    {Paper::B6, 15},
    {Paper::IsoB5, 18},
    {Paper::Envelope6, 17},
    {Paper::Hagaki, 31},
    {Paper::OufukuHagaki, 32},
    {Paper::Youkei2, 52},
    {Paper::Youkei4, 53},
    {Paper::Oficio2, 33},
    {Paper::A3Wide, 36},
    {Paper::LedgerWide, 37},
    {Paper::FullBleed12x18, 38},
    {Paper::Roc8K, 39},
    {Paper::Roc16K, 40},
    {Paper::Foolscap, 42},
    {Paper::SRA3, 44},
    {Paper::Choukei3, 54},
    {Paper::SecondNagagata3, 55},
    {Paper::Younaga3, 47},
};

// The numbers don't follow the order of the codes: Lower is code 2 but number 3, and Middle is
// code 3 but number 2.
constexpr Group<uint32_t, uint32_t> SourceNumbers[] = {
    {{Source::Manual, 262}, SourceNumber::ManualFeed},
    {{Source::Upper, Source::Cassette}, 1},
    {{Source::Middle, 268}, 2},
    {{Source::Lower, 263, 264, 269, 273}, 3},
    {{257, 265, 270, 274}, 4},
    {{Source::LargeCapacity, 258, 266, 271}, 5},
    {{259, 261, 267, 275}, 6},
    {{272, 276}, 7},
    {{Source::Envelope}, SourceNumber::EnvelopeFeeder},
};

bool IsLargePaper(uint16_t wPaperCode)
{
    return IsOneOf(wPaperCode, Paper::A3, Paper::B4);
}

// A model code has meaning only within its class: 46 is accepted in class 1 but not in class 2 or
// 3.
bool HasFourCassettes(const MdBase& model)
{
    switch (model.ModelClass()) {
    case 1:
        return model.ModelCode() == 46;
    case 2:
        return IsOneOf(model.ModelCode(), 39, 42, 43, 44, 53, 54, 55, 56, 92, 93, 94, 95);
    case 3:
        return IsOneOf(model.ModelCode(), 34, 51, 52, 58, 59, 61, 62, 63, 64, 65);
    default:
        return false;
    }
}

} // namespace

uint16_t SheetPaperCode(const JobRecords& job, uint16_t wWithoutRecord)
{
    CApiLayoutInfo* pLayout = job.host.GetLayoutInfo();
    const uint32_t dwCodes = pLayout && pLayout->IsActive() ? pLayout->GetPaperCodes() : 0;
    // The two halves of the value hold one paper code each. If they differ, as in 0x00080009, the
    // answer is A3, whatever the codes are. Without an active layout both halves are 0, and the
    // job's own code is used.
    return dwCodes >> 16 != (dwCodes & 0xFFFF) ? Paper::A3 : job.PaperCode(wWithoutRecord);
}

bool IsJapaneseEnvelope(uint16_t wPaperCode)
{
    return IsOneOf(wPaperCode, Paper::Kakugata2, Paper::Nagagata3, Paper::Nagagata4, Paper::Younaga3);
}

bool IsUnnumberedForm(uint16_t wPaperCode)
{
    return wPaperCode >= 288 && wPaperCode <= 291;
}

bool IsSentAsCustomSize(uint16_t wPaperCode, bool bModelCode51Series)
{
    // Decided before the other tests, so that the models that know these envelopes get their
    // numbers from the table.
    if (IsJapaneseEnvelope(wPaperCode))
        return !bModelCode51Series;
    return wPaperCode == Paper::Custom || IsUnnumberedForm(wPaperCode) || wPaperCode >= Paper::Unlisted;
}

bool IsForcedToA4(const JobRecords& job, uint16_t wPaperCode)
{
    // False for a model without large paper, although PaperSizeNumber gives A4 there too: nothing
    // was withheld from the user.
    return IsLargePaper(wPaperCode) && job.model.Has(ModelCap::LargePaper) && job.main.Tesv.bNoLargePaper;
}

uint16_t PaperSizeNumber(const JobRecords& job, uint16_t wPaperCode, bool bModelCode51Series)
{
    if (IsSentAsCustomSize(wPaperCode, bModelCode51Series))
        return SizeNumber::Custom;
    // Either a missing capability or the user's restriction is enough here. Other sizes without a
    // row also end as A4, through the fallback below.
    if (IsLargePaper(wPaperCode) && (!job.model.Has(ModelCap::LargePaper) || job.main.Tesv.bNoLargePaper))
        return SizeNumber::A4;
    return LookUp(SizeNumbers, wPaperCode).value_or(SizeNumber::A4);
}

// Empty for a source in none of the groups, such as Automatic or ByForm, which callers have to
// treat themselves. In family 12, source 258 gives 4 instead of 5, and 259 gives 4 instead of 6.
std::optional<uint32_t> PaperSourceNumber(const MdBase& model, uint32_t nSource)
{
    // Devices with fewer cassettes of their own number these feeders lower.
    if (IsOneOf(nSource, 258, 259) && model.FamilyCode() == 12)
        return 4;
    // Without this exception the table would give 6 for both.
    if (IsOneOf(nSource, 261, 267) && HasFourCassettes(model))
        return 5;
    return LookUp(SourceNumbers, nSource);
}

uint32_t SpecialSheetSource(const MainPrivateData& main, SourceBits coverSource, bool bForInserts)
{
    // The inserts' tray is returned without a look at the other sheet options. After that,
    // interleaves win over covers when both are on.
    if (bForInserts)
        return main.wInsertSource.nTray;
    if (main.dwSheetOption3.bOn)
        return main.wInterleafSource.nTray;
    return main.dwSheetOption1.bOn ? coverSource.nTray : 0;
}

std::optional<uint32_t> LookUpSource(CApiSettings& settings, SourceLookUp kind, uint32_t nSource)
{
    constexpr uint32_t SourceGroup = 1;
    uint32_t nResult = 0;
    // An empty result sends the caller on to the tables, while a translation to 0 is a real answer
    // and must stay distinct from it.
    if (!settings.LookUpMediaCode(static_cast<uint32_t>(kind), SourceGroup, nSource, &nResult, 0))
        return std::nullopt;
    return nResult;
}

} // namespace dodezo
