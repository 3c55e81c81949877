/*
 * Runs the module through one whole job on a machine in memory and checks what comes out. The
 * constructor sets up a colour document that is saved to a file, and ChooseOptions varies this
 * from the input. Start opens the document and its first page; End closes it and passes the stream
 * and the saved files to the checks. The host leaves out blits whose bitmaps are too large or
 * malformed.
 */
#include "fuzz/support/Job.h"

#include "base/Table.h"
#include "fuzz/support/Checks.h"
#include "fuzz/support/Target.h"

namespace dodezo::fuzz {
namespace {

// A zero bit is the plain choice, so input that has run out gives a colour document with embedded
// fonts, saved to a file. The fields fill exactly sixteen bits; one more would make ChooseOptions
// read further and shift whatever the corpus holds after it.
struct Options {
    uint16_t bCompress : 1;
    uint16_t bNoFonts : 1;
    uint16_t bVersion14 : 1;
    uint16_t bMonochrome : 1;
    uint16_t bGray : 1;
    uint16_t bPrint : 1;
    uint16_t bCountColorPages : 1;
    uint16_t bLandscape : 1;
    uint16_t bNoJpeg : 1;
    uint16_t bNoRenderer : 1;
    uint16_t nSecurity : 3; // only the highest value encrypts, since that hides the content from the checks
    uint16_t nTrace : 3;    // likewise, since it is slow
};

bool IsSmallAndSound(CApiObjBitmap* pBitmap)
{
    const BitmapHeader& header = *pBitmap->GetInfoHeader();
    return header.ImageBytes() > 0 && header.ImageBytes() <= MostPictureBytes &&
           IsOneOf(header.biBitCount, 1, 2, 4, 8, 16, 24, 32);
}

} // namespace

void Host::Renderer::BitBlt(const BlitRecord* pRecords, uint32_t nRecords)
{
    // Records go to the base class one at a time, so an unsuitable one is dropped without losing
    // the others.
    for (const BlitRecord& record : std::span(pRecords, nRecords)) {
        if (IsSmallAndSound(record.pDestination) && (!record.pSource || IsSmallAndSound(record.pSource)))
            TestRenderer::BitBlt(&record, 1);
    }
}

// Members are destroyed in reverse order: pdl goes first and machine last, whose destructor
// requires that all files are closed and all libraries unloaded.
Job::Job(uint32_t nAnsiCodePage) : machine(nAnsiCodePage)
{
    test::TestSettings& settings = host.settings;
    settings.module.wPdfOutput.bSaveToFile = 1;
    settings.module.wPdfFlags.bEmbedFonts = 1;
    settings.module.wszTargetFile.Assign(u"C:\\out.pdf");
    settings.model.Set(ModelCap::ColorDevice);
    settings.model.wPdfLevel = 17;
    settings.devMode.dmCopies = settings.main.nCopies = 1;
    host.smallRenderer.jpegEncoder = [](ByteView) { return Bytes{0xFF, 0xD8, 0xFF, 0xD9}; };
    pdl.AttachHost(&host);
}

void Job::ChooseOptions(Input& input)
{
    constexpr unsigned Highest = 7;
    const auto options = input.Any<Options>();
    test::TestSettings& settings = host.settings;
    ModulePrivateData& module = settings.module;

    module.wPdfFlags.bCompress = options.bCompress;
    module.wPdfFlags.bEmbedFonts = !options.bNoFonts;
    module.wPdfFlags.bSecurity = options.nSecurity == Highest;
    module.wPdfOutput.bSaveToFile = !options.bPrint;
    module.dwSaveOptions.bSaveGray = options.bGray;
    settings.model.wPdfLevel = options.bVersion14 ? 0 : 17;
    settings.model.Set(ModelCap::ColorDevice, !options.bMonochrome);
    settings.model.Set(ModelCap::CountsColorPages, options.bCountColorPages);
    if (options.bLandscape)
        host.page.state.nOrientation = static_cast<uint32_t>(Orientation::Landscape);
    if (options.bNoJpeg)
        host.smallRenderer.jpegEncoder = nullptr;
    host.bHasRenderer = !options.bNoRenderer;
    machine.SetTrace(options.nTrace == Highest);
}

void Job::Start()
{
    pdl.EmitStartDoc(Context);
    pdl.EmitStartPage(Context, nullptr);
}

bool Job::End()
{
    const bool bGood = pdl.EmitEndDoc(Context) == Success;
    // Both outputs are taken before the result is looked at, so a failed job leaves nothing behind
    // for the next one.
    const std::string stream = host.TakeStream();
    const auto files = std::exchange(machine.disk.files, {});
    if (!bGood)
        return false;

    if (stream.starts_with("%PDF-"))
        CheckDocument(stream);
    else
        CheckPrintedJob(stream);
    for (const auto& [path, pContent] : files) {
        if (!path.ends_with(u"ZRACNT.log"))
            CheckDocument(*pContent);
    }
    return true;
}

} // namespace dodezo::fuzz
