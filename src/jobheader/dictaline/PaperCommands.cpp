/*
 * Sends the Dictaline commands for paper size, custom size, media type and paper source, and the
 * comments that name paper and media for print management. The helpers translate the host's codes
 * into Dictaline numbers through small tables, with a fallback for codes that have no row. The
 * senders build a JobRecords from the host, decide whether the command applies to the job and
 * model, and pass the finished text to SendDictaline. The size commands refresh the model flags
 * first, because the size helpers take one of them as a parameter.
 */
#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/paper/DeviceNumbers.h"

namespace dodezo {
namespace {

// The host's papers that only Dictaline has numbers for. Some take two.
constexpr Row<uint16_t, std::string_view> FurtherSizes[] = {
    {269, "21"}, {270, "10,7"}, {271, "20"},  {272, "22"},  {273, "23"},
    {274, "24"}, {275, "11,5"}, {276, "8,5"}, {277, "9,6"}, {278, "8,7"},
};

// The form that goes as Oficio II where the host's flag 206 is set.
constexpr uint16_t OficioForm = 291;

// Also the number that SendDictaline_MTYP may leave out when the module's options say so.
constexpr int AutomaticMediaType = 0;
constexpr int UnspecifiedMediaType = 99;

constexpr Row<uint32_t, int> MediaTypeNumbers[] = {
    {Media::Plain, 1},
    {Media::Transparency, 2},
    {Media::Bond, 5},
    {Media::Recycled, 6},
    {Media::Vellum, 7},
    {Media::Rough, 8},
    {Media::Letterhead, 9},
    {Media::Color, 10},
    {Media::Prepunched, 11},
    {Media::Envelope, 12},
    {Media::Cardstock, 13},
    {Media::Custom1, 21},
    {Media::Custom2, 22},
    {Media::Custom3, 23},
    {Media::Custom4, 24},
    {Media::Custom5, 25},
    {Media::Custom6, 26},
    {Media::Custom7, 27},
    {Media::Custom8, 28},
    {Media::IndexTabs, 18},
    {Media::Labels, 4},
    {Media::Preprinted, 3},
    {Media::Automatic, AutomaticMediaType},
    {Media::SecondAutomatic, AutomaticMediaType},
    {Media::Coated, 14},
    {Media::SecondSide, 15},
    {Media::Thick, 16},
    {Media::Fine, 17},
    {Media::Unspecified, UnspecifiedMediaType},
};

constexpr uint32_t SecondEnvelopeSource = 260;
// Stands in for a source that PaperSourceNumber has no number for.
constexpr uint32_t AnySourceNumber = 100;

// Where CASS counts differently from PSRC.
constexpr Row<uint32_t, uint32_t> CassetteNumbers[] = {{SourceNumber::EnvelopeFeeder, 4}, {AnySourceNumber, 1}};

// The result may hold two numbers, which fill both parameters of SPSZ: code 270 gives SPSZ10,7;.
// FurtherSizes is asked first, so its codes do not reach PaperSizeNumber.
std::string SizeParameters(const JobRecords& job, bool bModelCode51Series)
{
    uint16_t wPaperCode = SheetPaperCode(job);
    if (const std::optional<std::string_view> parameters = LookUp(FurtherSizes, wPaperCode))
        return std::string(*parameters);
    if (wPaperCode == OficioForm && job.settings.QueryFlag206())
        wPaperCode = Paper::Oficio2;
    return Format("%d", PaperSizeNumber(job, wPaperCode, bModelCode51Series));
}

bool NeedsCustomSize(const JobRecords& job, bool bModelCode51Series)
{
    // The host's later forms count as custom sizes only when the device mode names them.
    const uint16_t wPaperCode = job.PaperCode();
    if (wPaperCode > Paper::Unlisted)
        return job.main.dwScaling.IsUnscaled();
    return IsSentAsCustomSize(wPaperCode, bModelCode51Series);
}

// A unit of SCSZ, and the measures of the settings in it.
struct SizeUnit {
    char chName;
    // Paper records measure in tenths of a millimetre in either unit, hence 254 steps to the inch:
    // a width of 2100 becomes 210.00 or 8.27. Custom sizes come in steps of their own unit, tenths
    // of a millimetre or thousandths of an inch, so 8500 becomes 8.50 inches.
    double recordStepsPerUnit;
    double customStepsPerUnit;
    // Given in the unit itself, not in steps, and therefore added after the division.
    double envelopeFlap;
};

constexpr SizeUnit Millimetres = {'m', 10, 10, 60};
constexpr SizeUnit Inches = {'i', 254, 1000, 2.36};

// The unit comes from the custom size even when the measures come from a paper record. The result
// has two decimals.
std::string CustomSizeCommand(const JobRecords& job)
{
    const CustomSize& custom =
        job.main.dwScaling.IsUnscaled() ? job.main.UnscaledCustomSize : job.main.ScaledCustomSize;
    const SizeUnit& unit = custom.unit.nMetric ? Millimetres : Inches;
    const auto command = [&](double width, double length) {
        return Format("SCSZ %.2f,%.2f,%c;", width, length, unit.chName);
    };

    // The record supplies the measures for Japanese envelopes and unnumbered forms; without a
    // selected paper, or with a different one, the custom size does.
    const PaperRecord* pPaper = job.SelectedPaper();
    if (!pPaper || !(IsJapaneseEnvelope(pPaper->wPaperCode) || IsUnnumberedForm(pPaper->wPaperCode)))
        return command(custom.dwWidth / unit.customStepsPerUnit, custom.dwLength / unit.customStepsPerUnit);

    // These envelopes are sent with the flap added to their length. A record of 1200 by 2350 gives
    // SCSZ 120.00,295.00,m; in millimetres.
    const bool bFlapAtEnd = IsOneOf(pPaper->wPaperCode, Paper::Kakugata2, Paper::Nagagata3, Paper::Nagagata4);
    return command(pPaper->wWidth / unit.recordStepsPerUnit,
                   pPaper->wLength / unit.recordStepsPerUnit + (bFlapAtEnd ? unit.envelopeFlap : 0));
}

// Special sheets override the media type of the device mode. A type without a row becomes 99 on
// models that know unspecified media, and 0 on others.
int MediaTypeNumber(const JobRecords& job)
{
    if (job.main.HasSpecialSheets())
        return AutomaticMediaType;
    const int unlisted = job.model.Has(ModelCap::UnspecifiedMedia) ? UnspecifiedMediaType : AutomaticMediaType;
    return LookUp(MediaTypeNumbers, job.devMode.dmMediaType).value_or(unlisted);
}

uint32_t DictalineSourceNumber(const MdBase& model, uint32_t nSource)
{
    if (nSource == SecondEnvelopeSource)
        return SourceNumber::EnvelopeFeeder;
    return PaperSourceNumber(model, nSource).value_or(AnySourceNumber);
}

} // namespace

void CPDLInit::SendDictaline_SPSZ00(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "SPSZ0,0;");
}

void CPDLInit::SendDictaline_SPSZ(CApiPDLHost* pHost)
{
    UpdateModelFlags(pHost);
    SendDictaline(pHost, Format("SPSZ%s;", SizeParameters(JobRecords(pHost), m_bModelCode51Series)));
}

void CPDLInit::SendDictaline_SCSZ(CApiPDLHost* pHost)
{
    UpdateModelFlags(pHost);
    const JobRecords job(pHost);
    if (NeedsCustomSize(job, m_bModelCode51Series))
        SendDictaline(pHost, CustomSizeCommand(job));
}

// Sends nothing when the model has no media type record. Number 0 is left out as well if
// bOmitDefaultMediaType is set; other numbers go out regardless of that option.
void CPDLInit::SendDictaline_MTYP(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.ModelRecord(ModelItem::MediaType, 0))
        return;
    const int number = MediaTypeNumber(job);
    if (number != AutomaticMediaType || !job.module.dwMediaOptions.bOmitDefaultMediaType)
        SendDictaline(pHost, Format("MTYP%d;", number));
}

void CPDLInit::SendDictaline_PSRC(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    // dmDefaultSource is a signed short, so the cast keeps codes from 32768 up from turning
    // negative.
    const auto nSource = static_cast<uint16_t>(job.devMode.dmDefaultSource);
    if (LookUpSource(job.settings, SourceLookUp::NotInDictaline, nSource))
        return;

    const std::optional<uint32_t> hostNumber = LookUpSource(job.settings, SourceLookUp::Dictaline, nSource);
    // A number from the host's settings wins over the model's own. Either one still passes through
    // CassetteNumbers for CASS: a source unknown to both goes as 100 in PSRC but as 1 in CASS.
    const uint32_t number = hostNumber ? *hostNumber : DictalineSourceNumber(job.model, job.InputTray());
    if (job.model.Has(ModelCap::CassetteCommand))
        SendDictaline(pHost, Format("CASS%d;", LookUp(CassetteNumbers, number).value_or(number)));
    else
        SendDictaline(pHost, Format("PSRC%d;", number));
}

// Takes the source from the cover and insert settings rather than the device mode. It uses PSRC
// whatever the model's capabilities, and does not consult the host's source tables.
void CPDLInit::SendDictaline_PSRCFromSettings(CApiPDLHost* pHost, bool bForInserts)
{
    const JobRecords job(pHost);
    const uint32_t nSource = SpecialSheetSource(job.main, job.main.wCoverSource, bForInserts);
    const uint32_t number = nSource == Source::Upper ? AnySourceNumber : DictalineSourceNumber(job.model, nSource);
    SendDictaline(pHost, Format("PSRC%d;", number));
}

// The comment is a block of its own, from !R! to EXIT, so it must not be put inside another open
// block. Returns 0 without print management or without a form record.
uint32_t CPDLInit::SendDictaline_CMNTPaper(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const PaperRecord* pForm = job.settings.GetFormRecord();
    if (!job.module.UsesPrintManagement() || !pForm)
        return 0;
    return SendDictaline(pHost, Format("!R! CMNT Paper=%s; EXIT;", GetDictalinePaperName(pHost, pForm->wPaperCode)));
}

uint32_t CPDLInit::SendDictaline_CMNTMediaType(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.module.UsesPrintManagement())
        return 0;
    const std::string_view name = GetDictalineMediaName(pHost, static_cast<uint16_t>(job.devMode.dmMediaType));
    return SendDictaline(pHost, Format("!R! CMNT MediaType=%s; EXIT;", name));
}

} // namespace dodezo
