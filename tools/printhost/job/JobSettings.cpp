/*
 * Fills the host's settings records from defaults, the job file and the command line. The
 * constructor leaves a complete set for a job that names nothing. Read then overwrites what the
 * job gives, with the raw field writes after the named options so that they win. SelectSheet
 * derives what depends on the paper and can be called again for another sheet.
 */
#include "printhost/job/JobSettings.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "printhost/Errors.h"
#include "printhost/Files.h"

namespace printhost {
namespace {

constexpr int32_t TenthMillimetresPerInch = 254;

constexpr PaperKind A4 = {Paper::A4, 2100, 2970};
constexpr Row<std::string_view, PaperKind> Papers[] = {
    {"A3", {Paper::A3, 2970, 4200}},       {"A4", A4},
    {"A5", {Paper::A5, 1480, 2100}},       {"Letter", {Paper::Letter, 2159, 2794}},
    {"Legal", {Paper::Legal, 2159, 3556}},
};

// "off" is a valid choice that carries no edge, unlike a name that isn't listed, on which Choice
// fails.
constexpr Row<std::string_view, std::optional<BindingEdge>> DuplexModes[] = {
    {"off", std::nullopt}, {"long", BindingEdge::Long}, {"short", BindingEdge::Short}};

PaperKind ReadPaper(const Node& paper)
{
    return paper.Choice(Papers);
}

uint16_t ReadPdfLevel(const Node& node)
{
    const auto level = node.Number<uint16_t>();
    if (!IsOneOf(level, 0, 17, 18))
        node.Fail("must be 0, 17 or 18");
    return level;
}

SecurityLevel ReadSecurityLevel(const Node& node)
{
    using enum SecurityLevel;
    const auto level = static_cast<SecurityLevel>(node.Number<uint16_t>());
    if (!IsOneOf(level, Rc4With40Bits, Rc4With128Bits, Aes128, Aes256))
        node.Fail("must be 1, 2, 3 or 5");
    return level;
}

template <class Char, size_t N>
void Store(FixedText<Char, N>& field, const std::basic_string<Char>& text, const Node& source)
{
    // A password arrives here already encoded, so its limit counts the bytes of the code page, not
    // the UTF-8 bytes of the job file.
    if (text.size() > field.MaxLength)
        source.Fail(Format("is longer than %u characters", field.MaxLength));
    field.Assign(text);
}

// A password that was cut, or had characters substituted, would not be the one that the job names.
void StorePassword(FixedText<char, 32>& field, const Node& source)
{
    const std::u16string password = FromUtf8(source.Text());
    const std::string encoded = ToMultiByte(password, CodePage::Western);
    if (ToWide(encoded, CodePage::Western) != password)
        source.Fail("has a character that code page 1252 lacks");
    Store(field, encoded, source);
}

} // namespace

JobSettings::JobSettings() : m_jobPaper(A4)
{
    model.Set(ModelCap::ColorDevice);
    model.Set(ModelField::ColorLevel, 4);
    model.Set(ModelCap::BuiltInDuplex);
    model.wPdfLevel = 17;
    main.dwScaling.nPercentX = 100;
    main.dwScaling.nPercentY = 100;
    module.wPdfFlags.bEmbedFonts = 1;
    module.wPdfFlags.bCompress = 1;
    // The resolution has to be set before SelectSheet, which works out the paper's size in dots
    // from it.
    SetResolution(600);
    SetCopies(1);
    SelectSheet({m_jobPaper});
}

void JobSettings::Read(const Node& job, const std::filesystem::path& jobFolder, const Delivery& delivery)
{
    // A dpi of 0 would give every paper a size of 0 dots, so 1 is the least.
    if (const auto dpi = job.Find("dpi"))
        SetResolution(static_cast<int16_t>(dpi->NumberWithin(1, INT16_MAX)));
    if (const auto copies = job.Find("copies"))
        SetCopies(static_cast<int16_t>(copies->NumberWithin(0, INT16_MAX)));
    if (const auto duplex = job.Find("duplex"))
        ReadDuplex(*duplex);
    if (const auto security = job.Find("security"))
        ReadSecurity(*security);
    if (const auto autoName = job.Find("autoName"))
        ReadAutoName(*autoName, jobFolder);
    ReadDocumentOptions(job);
    // Must follow ReadAutoName, whose bAutoSave decides whether the job saves without --save.
    SetDelivery(delivery);

    for (const Node& entry : job.Optional("fields", &Node::Items, std::vector<Node>())) {
        const FieldWrite write(entry, *this);
        // SelectSheet sets fields of devMode again for each sheet, so writes into that record are
        // kept and repeated there. The other records get theirs once, here.
        if (write.GoesInto(&devMode))
            m_devModeFields.push_back(write);
        else
            write.Apply();
    }
    m_jobPaper = job.Optional("paper", ReadPaper, m_jobPaper);
    SelectSheet({m_jobPaper});
}

Sheet JobSettings::ReadSheet(const Node& page) const
{
    const bool bLandscape = page.Optional("landscape", &Node::Flag, false);
    return {page.Optional("paper", ReadPaper, m_jobPaper), bLandscape ? Orientation::Landscape : Orientation::Portrait};
}

void JobSettings::SelectSheet(const Sheet& sheet)
{
    // A4 is 2100 tenths of a millimetre wide, so at 600 dpi 2100 * 600 / 254 gives about 4961
    // dots. Landscape doesn't swap the two sides here; it shows only in dmOrientation.
    paperSize = {MulDiv(sheet.paper.wWidth, resolution.wDpiX, TenthMillimetresPerInch),
                 MulDiv(sheet.paper.wLength, resolution.wDpiY, TenthMillimetresPerInch)};
    devMode.dmPaperSize = static_cast<int16_t>(sheet.paper.wCode);
    devMode.dmOrientation = sheet.orientation;
    // These come after the two assignments, so that a raw write to the paper code or the
    // orientation outlasts a change of sheet.
    for (const FieldWrite& write : m_devModeFields)
        write.Apply();

    // The device knows one paper, the selected one.
    papers.resize(1);
    // Taken from devMode rather than from the sheet, so that the list shows a paper code that a
    // raw write has put there.
    papers[0].wPaperCode = static_cast<uint16_t>(devMode.dmPaperSize);
    papers[0].wWidth = sheet.paper.wWidth;
    papers[0].wLength = sheet.paper.wLength;
}

void JobSettings::SetResolution(int16_t nDpi)
{
    resolution.wDpiX = nDpi;
    resolution.wDpiY = nDpi;
    devMode.dmPrintQuality = nDpi;
}

void JobSettings::SetCopies(int16_t nCopies)
{
    // Two records hold the count, and both are set here so that they agree.
    devMode.dmCopies = nCopies;
    main.nCopies = nCopies;
}

void JobSettings::ReadDocumentOptions(const Node& job)
{
    model.wPdfLevel = job.Optional("pdfLevel", ReadPdfLevel, model.wPdfLevel);
    if (const auto embedFonts = job.Find("embedFonts"))
        module.wPdfFlags.bEmbedFonts = embedFonts->Flag();
    if (const auto compress = job.Find("compress"))
        module.wPdfFlags.bCompress = compress->Flag();
    if (job.Optional("monochrome", &Node::Flag, false)) {
        main.ColorMode.wColorMode = PrintColor::Monochrome;
        module.dwSaveOptions.bSaveGray = 1;
    }
}

void JobSettings::ReadDuplex(const Node& duplex)
{
    const std::optional<BindingEdge> edge = duplex.Choice(DuplexModes);
    if (!edge)
        return;
    main.wDuplex.bAllowed = 1;
    main.wDuplex.bOn = 1;
    main.wBinding.edge = *edge;
    devMode.dmDuplex = edge == BindingEdge::Long ? DevMode::LongEdgeDuplex : DevMode::ShortEdgeDuplex;
}

void JobSettings::ReadSecurity(const Node& security)
{
    security.AllowKeys({"level", "user", "owner"});
    module.wPdfFlags.bSecurity = 1;
    module.wSecurityLevel = security.Optional("level", ReadSecurityLevel, SecurityLevel::Rc4With40Bits);
    if (const auto user = security.Find("user"))
        StorePassword(module.szUserPassword, *user);
    if (const auto owner = security.Find("owner"))
        StorePassword(module.szOwnerPassword, *owner);
    // A missing owner password and an empty one count the same and give all permissions. With an
    // owner password there are none.
    module.lPermissions = module.szOwnerPassword.IsEmpty() ? AllPermissions : NoPermissions;
}

void JobSettings::ReadAutoName(const Node& autoName, const std::filesystem::path& jobFolder)
{
    autoName.AllowKeys({"folder", "stamp"});
    const Node folder = autoName["folder"];
    // A relative folder starts at the job file's own, while an absolute one replaces it, as
    // operator/ does for paths.
    Store(module.wszDefaultFolder, FolderText(jobFolder / PathFromUtf8(folder.Text())), folder);
    module.dwSaveOptions.bAutoSave = 1;
    if (autoName.Optional("stamp", &Node::Flag, false))
        module.dwSaveOptions.fileName = FileNameChoice::DateAndTime;
}

void JobSettings::SetDelivery(const Delivery& delivery)
{
    // A job that saves by autoName needs no --save, but one with neither must at least print. Only
    // saving and printing together change the mode; otherwise it stays as it was.
    const bool bSave = !delivery.saveFile.empty() || module.dwSaveOptions.bAutoSave;
    if (!bSave && !delivery.bPrint)
        throw BadFile("a job without autoName needs --save or --print");
    module.wszTargetFile.Assign(delivery.saveFile);
    module.wPdfOutput.bSaveToFile = bSave;
    if (bSave && delivery.bPrint)
        module.dwSaveOptions.mode = SaveMode::SaveAndPrint;
}

} // namespace printhost
