#include "module/RichJob.h"

#include "base/DriverSettings.h"
#include "module/Exports.h"
#include "module/FaultyMemory.h"

#include <random>

namespace dodezo::test {
namespace {

constexpr uint32_t Context = 1;
constexpr int Pages = 2;

// The first record is old enough to be dropped.
constexpr std::string_view OldLogHead = "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n"
                                        "2023/01/02 09:00:00, Former, Color = 1, Mono = 1\r\n";

} // namespace

uint32_t RichJob::Host::WriteJobData(const void* pData, uint32_t dwSize)
{
    return TestHost::WriteJobData(pData, dwSize > 0 && writeFaults.NextFails() ? dwSize / 2 : dwSize);
}

RichJob::RichJob()
{
    crypto.bFixedRandom = true;
    SetUpDocument();
    SetUpPrinting();
    AddText();
    AddShapes();
    AddPictures();

    // What the stand-ins collect must not look like a leak.
    host.stream.reserve(1000);
    client.calls.reserve(100);
}

void RichJob::SetUpDocument()
{
    ModulePrivateData& module = host.settings.module;
    module.wPdfOutput.bSaveToFile = 1;
    module.dwSaveOptions.mode = SaveMode::SaveAndPrint;
    module.wszTargetFile.Assign(target.u16string());
    module.wPdfFlags = {.bEmbedFonts = 1, .bSecurity = 1, .bCompress = 1};
    module.wSecurityLevel = SecurityLevel::Aes256;
    module.szUserPassword.Assign("secret");

    host.documentName = u"Invoices for the first quarter";
    host.settings.model.Set(ModelCap::ColorDevice);
    host.settings.model.wPdfLevel = 17;
    host.settings.resolution.bColorKind = ResolutionInfo::Color;
    host.settings.margin = {83, 100};
}

void RichJob::SetUpPrinting()
{
    TestSettings& settings = host.settings;
    settings.main.nCopies = settings.devMode.dmCopies = 1;

    settings.model.Set(ModelCap::PjlJobControl);
    settings.module.dwJobOptionBits.bStorageUnit = 1;
    settings.module.szUserName1.Assign("Ada");
    settings.main.dwStorage.bOn = 1;
    settings.main.dwStorage.mode = StorageMode::Private;

    settings.module.bTesvEnabled = settings.module.bTesvLogin = 1;
    client.values[PolicyValue::UserName] = WideValue(u"ada");

    settings.model.Set(ModelCap::CountsColorPages);
    machine.registry.Set(platform::Hive::LocalMachine, u"SOFTWARE\\Varanda Lume\\Shared Files",
                         u"IsColorPageCounterLog", NumberValue(1));
}

template <class Record>
void RichJob::Add(uint32_t (CApiPDL::*pEmit)(uint32_t, const Record*), const Record& record)
{
    m_calls.emplace_back([=](CApiPDL& pdl) { return (pdl.*pEmit)(Context, &record); });
}

void RichJob::AddText()
{
    m_font.description.nSize = 110;
    m_font.description.fHeight = 13.2F;
    m_font.description.flags.bBold = m_font.description.flags.bItalic = 1;
    for (int32_t i = 0; i < std::ssize(m_text); ++i)
        m_positions.push_back({100 + 60 * i, 200});

    Add(&CApiPDL::EmitTextOut, m_font.Run(m_solid, m_text, m_positions, m_glyphs, {0, 0, 1000, 300}));
}

void RichJob::AddShapes()
{
    auto rect = RectRecord();
    rect.pBrush = &m_hatch;
    rect.pClip = &m_rectsClip;
    rect.pRects = &m_box;
    rect.nRects = 1;
    Add(&CApiPDL::EmitFillRect, rect);

    auto shape = StrokeAndFillRecord();
    shape.pBrush = &m_pattern;
    shape.pPen = &m_pen;
    shape.pClip = &m_pathClip;
    shape.pPath = &m_triangle;
    shape.mix = Mix::Copy;
    Add(&CApiPDL::EmitStrokeAndFillPath, shape);
}

void RichJob::AddStretch(Bitmap& bitmap, Rop3 rop)
{
    auto stretch = StretchRecord();
    stretch.pSource = &bitmap;
    stretch.destination = {100, 400 * static_cast<int32_t>(m_calls.size()), 300, 300};
    stretch.rop = rop;
    m_calls.emplace_back([=](CApiPDL& pdl) { return pdl.EmitStretchBlt(Context, &stretch, 0); });
}

void RichJob::AddPictures()
{
    // Through a mask, and then half transparent.
    AddStretch(m_mask, Rop3::SrcAnd);
    AddStretch(m_indexed, Rop3::SrcPaint);
    AddStretch(m_indexed, Rop3::SrcInvert);
    Add(&CApiPDL::EmitBitBlt, {.pBrush = &m_pattern, .destination = {0, 0, 8, 8}, .rop = Rop3::DPa});
    AddStretch(m_indexed, Rop3::SrcInvert);

    // A part of a picture. The host has no JPEG encoder, so noise makes the file longer than the writer's buffer.
    std::ranges::generate(m_photo.picture.bits, [random = std::minstd_rand()]() mutable { return random() >> 8; });
    Add(&CApiPDL::EmitBitBlt,
        {.pSource = &m_photo, .destination = {2000, 400, 120, 120}, .source = {8, 8, 120, 120}, .rop = Rop3::SrcCopy});
}

RichJob::Outcome RichJob::Run()
{
    WriteWholeFile(target, OldTarget);
    WriteWholeFile(m_log, std::string(OldLogHead) += RecentRecord);
    host.stream.clear();

    Outcome outcome;
    const ptrdiff_t nBlocksBefore = FaultyMemory::BlocksInUse();
    Play(outcome);
    client.calls.clear();
    outcome.nLeakedBlocks = FaultyMemory::BlocksInUse() - nBlocksBefore;

    outcome.stream = host.stream;
    outcome.target = ReadWholeFile(target);
    outcome.log = ReadWholeFile(m_log);
    return outcome;
}

void RichJob::Play(Outcome& outcome)
{
    const FaultyMemory memory(memoryFaults);
    const Released<CApiPDL> pPdl(static_cast<CApiPDL*>(GetClass("CDodEzo", ModuleInterfaceVersion)));
    if (!pPdl)
        return;

    pPdl->AttachHost(&host);
    outcome.bDrawn = pPdl->EmitStartDoc(Context) == Success;
    for (int nPage = 0; nPage < Pages; ++nPage) {
        outcome.bDrawn &= pPdl->EmitStartPage(Context, nullptr) == Success;
        for (const Call& call : m_calls)
            outcome.bDrawn &= call(*pPdl) == Success;
        outcome.bDrawn &= pPdl->EmitEndPage(Context, 0) == Success;
    }
    outcome.bEnded = pPdl->EmitEndDoc(Context) == Success;
}

} // namespace dodezo::test
