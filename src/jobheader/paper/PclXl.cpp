/*
 * Supplies the PCL XL stream header and the codes that PCL XL uses for media size, media source
 * and page size. The protocol version of the model chooses between two ways to get a media size: a
 * table of its own below version 20, and the device's numbers plus 100 from there on. Sources for
 * body, cover and insert sheets all go through MediaSourceCode, which asks the host before it uses
 * the shared numbers.
 */
#include "jobheader/CPDLInit.h"

#include "base/DriverSettings.h"
#include "base/Numbers.h"
#include "base/Table.h"
#include "base/Trace.h"
#include "jobheader/TextGuard.h"
#include "jobheader/paper/DeviceNumbers.h"

namespace dodezo {
namespace {

constexpr uint16_t Version20 = 20;
constexpr Row<uint16_t, std::string_view> ProtocolVersions[] = {{Version20, "2;0"}, {21, "2;1"}, {30, "3;0"}};

// Codes below this are PCL XL's own. The others are the device's numbers, counted from here.
constexpr uint16_t FirstDeviceCode = 100;
constexpr uint16_t CustomMediaSize = 266;

// Values from 100 on, apart from CustomMediaSize, are the device's numbers after the shift:
// Envelope9 is 16 in the device's table and 116 here.
constexpr Row<uint16_t, uint16_t> MediaSizesBefore20[] = {
    {Paper::Letter, 0},
    {Paper::Tabloid, 4},
    {Paper::Ledger, 4},
    {Paper::Legal, 1},
    {Paper::Executive, 3},
    {Paper::A3, 5},
    {Paper::A4, 2},
    {Paper::A5, 16},
    {Paper::B4, 10},
    {Paper::B5, 11},
    {Paper::Envelope9, 116},
    {Paper::Envelope10, 6},
    {Paper::EnvelopeDL, 9},
    {Paper::EnvelopeC5, 8},
    {Paper::EnvelopeC4, 130},
    {Paper::EnvelopeMonarch, 7},
    {Paper::EnvelopePersonal, 117},
    {Paper::JapanesePostcard, 14},
    {Paper::Custom, CustomMediaSize},
    {Paper::A6, 17},
    {Paper::B6, 18},
    {Paper::IsoB5, 12},
    {Paper::Envelope6, 117},
    {Paper::Oficio2, 133},
    {Paper::A3Wide, 136},
    {Paper::LedgerWide, 137},
    {Paper::FullBleed12x18, 138},
    {Paper::Unlisted, CustomMediaSize},
};

constexpr uint8_t DefaultMediaSource = 0;
constexpr uint8_t AutomaticMediaSource = 1;

// Each kind of sheet has one source that it leaves to the device.
constexpr uint32_t UnnamedBodySource = 267;
constexpr uint32_t UnnamedCoverSource = Source::Upper;

uint8_t MediaSourceCode(const JobRecords& job, uint32_t nSource, uint32_t nUnnamedSource)
{
    // The host's translation comes first and so wins even for automatic sources and for the
    // unnamed one.
    if (const std::optional<uint32_t> code = LookUpSource(job.settings, SourceLookUp::PclXl, nSource))
        return static_cast<uint8_t>(*code);
    if (IsOneOf(nSource, Source::Automatic, Source::ByForm))
        return AutomaticMediaSource;

    const std::optional<uint32_t> number = PaperSourceNumber(job.model, nSource);
    // The test is for a number being present, not for its value: manual feed has number 0 and
    // becomes 100, not the default. The envelope feeder's 99 gives 199, which still fits a byte.
    // Upper is 101 for body sheets, but 0 for covers, where it is the unnamed source.
    return number && nSource != nUnnamedSource ? FirstDeviceCode + *number : DefaultMediaSource;
}

PageMetrics PrintableArea(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    PageMetrics size{};
    job.settings.GetPageMetricsA(&size, job.Page().state.nOrientation, 0);
    return size;
}

uint16_t In720ths(int32_t nDots, uint16_t wDpi)
{
    if (wDpi == 0)
        return 0;
    // At 600 dots per inch, 5100 dots are 8.5 inches and give 6120. A resolution of 0 was turned
    // away above, before the division.
    return static_cast<uint16_t>(Saturate<int32_t>(static_cast<float>(nDots) * (720.0F / static_cast<float>(wDpi))));
}

} // namespace

uint32_t CPDLInit::SendPCLXLStreamHeader(CApiPDLHost* pHost)
{
    // A version without a row is announced as "1;1".
    const std::string_view version = LookUp(ProtocolVersions, JobRecords(pHost).model.wPclXlVersion).value_or("1;1");
    const std::string comment = ReadDriverSettingText(u"PclXlComment", "Varanda Lume printer driver");
    // The comment can come from the driver settings, and it fills the rest of the header line, so
    // it is guarded for that place.
    return Stream(pHost)
        .Format(") HP-PCL XL;%s;Comment %s\r\n", version, Guard(comment, ValuePlace::RestOfLine))
        .Result();
}

uint16_t CPDLInit::GetPCLXLMediaSize(CApiPDLHost* pHost)
{
    return JobRecords(pHost).model.wPclXlVersion < Version20 ? GetDmPaperSizeXL(pHost) : GetDmPaperSizeXL20(pHost);
}

uint16_t CPDLInit::GetDmPaperSizeXL(CApiPDLHost* pHost)
{
    const uint16_t wPaperCode = SheetPaperCode(JobRecords(pHost));
    if (IsUnnumberedForm(wPaperCode))
        return CustomMediaSize;
    // A code without a row becomes 108, the device's own number for A4.
    return LookUp(MediaSizesBefore20, wPaperCode).value_or(FirstDeviceCode + SizeNumber::A4);
}

uint16_t CPDLInit::GetDmPaperSizeXL20(CApiPDLHost* pHost)
{
    // Has to run before m_bModelCode51Series is passed on below.
    UpdateModelFlags(pHost);
    const JobRecords job(pHost);
    const uint16_t wPaperCode = SheetPaperCode(job);
    // This only leaves a trace. PaperSizeNumber makes the change to A4 itself, so the two tests
    // have to agree.
    if (IsForcedToA4(job, wPaperCode))
        DebugTrace("CPDLInit::GetDmPaperSizeXL20 - FORCED A4!!!");

    const uint16_t number = PaperSizeNumber(job, wPaperCode, m_bModelCode51Series);
    // The custom number 19 is not shifted to 119 but replaced by 266. Letter, with number 6,
    // becomes 106.
    return number == SizeNumber::Custom ? CustomMediaSize : FirstDeviceCode + number;
}

uint8_t CPDLInit::GetMediaSourceCode(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    return MediaSourceCode(job, job.InputTray(), UnnamedBodySource);
}

uint8_t CPDLInit::GetCoverSourceCode(CApiPDLHost* pHost, bool bForInserts) const
{
    const JobRecords job(pHost);
    const SourceBits coverSource = GetModelSwitch() ? job.main.wSecondCoverSource : job.main.wCoverSource;
    const bool bFromDefault = job.main.dwSheetOption3.bOn && job.main.wInterleafFromDefaultSource.bOn;

    // Interleaves from the default source set aside the trays of inserts and covers too, since
    // this is tested before bForInserts.
    uint32_t nSource = bFromDefault ? 0 : SpecialSheetSource(job.main, coverSource, bForInserts);
    // A source of 0 becomes automatic on models that can do that. Elsewhere it stays 0, which is
    // in no group of the source table, so unless the host translates it the code is the default 0.
    if (nSource == 0 && job.model.Has(ModelCap::AutomaticCoverSource))
        nSource = Source::Automatic;
    return MediaSourceCode(job, nSource, UnnamedCoverSource);
}

uint16_t CPDLInit::GetPageWidth720(CApiPDLHost* pHost, uint16_t wDpi)
{
    return In720ths(PrintableArea(pHost).x, wDpi);
}

uint16_t CPDLInit::GetPageHeight720(CApiPDLHost* pHost, uint16_t wDpi)
{
    return In720ths(PrintableArea(pHost).y, wDpi);
}

} // namespace dodezo
