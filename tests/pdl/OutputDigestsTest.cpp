#include "base/Format.h"
#include "base/Text.h"
#include "crypto/CPdfCrypto.h"
#include "jobheader/user/CCodeScrambler.h"
#include "pdl/CDodEzo.h"
#include "support/FaultyCrypto.h"
#include "support/TestFont.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"
#include "support/TestPolicyClient.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace dodezo::test {
namespace {

constexpr uint32_t Context = 1;

struct Delivery {
    std::string stream;
    std::string file;
    std::string log;
};

// One page of "Report" for a colour printer: a line of text in an embedded font, a filled curve, a striped box and a
// small picture of its own palette. The clock and the random bytes stand still, so that every run and every build
// gives the same bytes.
class DigestedJob {
public:
    DigestedJob()
    {
        crypto.bFixedRandom = true;
        host.documentName = u"Report";
        settings.model.Set(ModelCap::ColorDevice);
        settings.model.Set(ModelField::ColorLevel, 4);
        settings.resolution.bColorKind = ResolutionInfo::Color;
        settings.devMode.dmPaperSize = Paper::A4;
        settings.devMode.dmPrintQuality = 600;
        settings.main.dwScaling.bOff = 1;
        settings.main.nCopies = settings.devMode.dmCopies = 1;
        module.wPdfFlags.bEmbedFonts = 1;

        font.description.nSize = 100;
        font.description.fHeight = 13;
        std::ranges::fill(stripes.pattern->bits, 0x33);
        Bytes& pixels = picture.picture.bits;
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>(i % 3);
    }

    // Compressed, with a cross-reference stream.
    void Compress()
    {
        module.wPdfFlags.bCompress = 1;
        settings.model.wPdfLevel = 17;
    }

    void Save()
    {
        module.wPdfOutput.bSaveToFile = 1;
        module.wszTargetFile.Assign(target.u16string());
        Compress();
    }

    void Secure(SecurityLevel level)
    {
        Save();
        module.wPdfFlags.bSecurity = 1;
        module.wSecurityLevel = level;
        module.szUserPassword.Assign("secret");
        module.szOwnerPassword.Assign("boss");
        module.lPermissions = -44;
    }

    void LogColorPages()
    {
        settings.model.Set(ModelCap::CountsColorPages);
        machine.registry.Set(platform::Hive::LocalMachine, u"SOFTWARE\\Varanda Lume\\Shared Files",
                             u"IsColorPageCounterLog", NumberValue(1));
        std::filesystem::create_directories(log.parent_path());
    }

    Delivery Run()
    {
        pdl.AttachHost(&host);
        EXPECT_EQ(pdl.EmitStartDoc(Context), Success);
        EXPECT_EQ(pdl.EmitStartPage(Context, nullptr), Success);
        DrawText(u"Z\u00FCrich, 15 June");
        DrawCurve();
        DrawBox();
        DrawPicture();
        EXPECT_EQ(pdl.EmitEndPage(Context, 0), Success);
        EXPECT_EQ(pdl.EmitEndDoc(Context), Success);
        return {host.TakeStream(), ReadWholeFile(target), ReadWholeFile(log)};
    }

    TestMachine machine;
    FaultyCrypto crypto;
    TestHost host;
    TestSettings& settings = host.settings;
    ModulePrivateData& module = settings.module;
    std::optional<TestPolicyClient> client;

private:
    void DrawText(std::u16string text)
    {
        const std::vector<uint16_t> glyphs = font.GlyphsOf(text);
        std::vector<Point> positions;
        for (int32_t i = 0; i < std::ssize(text); ++i)
            positions.push_back({100 + 55 * i, 200});

        TextRecord record = font.Run(ink, text, positions, glyphs, {0, 0, 1000, 300});
        EXPECT_EQ(pdl.EmitTextOut(Context, &record), Success);
    }

    void DrawCurve()
    {
        Path curve = Path().MoveTo({100, 400}).LineTo({900, 400}).CurveTo({900, 800}, {500, 1200}, {100, 1200}).Close();
        auto record = FillRecord();
        record.pBrush = &red;
        record.pPath = &curve;
        record.bounds = curve.Bounds();
        record.mix = Mix::Copy;
        record.options.bNonZero = 1;
        EXPECT_EQ(pdl.EmitFillPath(Context, &record), Success);
    }

    void DrawBox()
    {
        const Rect box = {1000, 400, 1800, 1200};
        auto record = RectRecord();
        record.pBrush = &stripes;
        record.pRects = &box;
        record.nRects = 1;
        EXPECT_EQ(pdl.EmitFillRect(Context, &record), Success);
    }

    void DrawPicture()
    {
        auto record = StretchRecord();
        record.pSource = &picture;
        record.destination = {100, 1400, 320, 320};
        record.rop = Rop3::SrcCopy;
        EXPECT_EQ(pdl.EmitStretchBlt(Context, &record, 0), Success);
    }

    ScratchFolder folder;
    const std::filesystem::path target = folder.Path() / "out.pdf";
    const std::filesystem::path log =
        std::filesystem::path(machine.system.SystemFolder()) / "spool" / "drivers" / "w32x86" / "ZRACNT.log";
    CDodEzo pdl;

    TestFont font{std::filesystem::path(FontFile::Sans)};
    Brush ink{MakeColor(20, 20, 60)};
    Brush red{MakeColor(220, 30, 40)};
    Brush stripes{Picture::Blank(8, 8, 1, {MakeColor(10, 120, 60), White})};
    Bitmap picture{Picture::Blank(16, 16, 8, {MakeColor(250, 160, 0), MakeColor(0, 80, 160), White})};
};

std::string Sha256(std::string_view bytes)
{
    CPdfCrypto crypto;
    if (!crypto.LoadLibrary())
        return "no SHA-256";
    return HexEncode(SHA(&crypto, ShaAlgorithm::Sha256, AsBytes(bytes)).value_or(Bytes()));
}

// Besides the module, the bytes come from zlib and the font file, which the build and the test take from packages.
std::string WhereTheBytesComeFrom()
{
    const TestFont font{std::filesystem::path(FontFile::Sans)};
    const double fRevision = BigEndianReader(font.Table("head")).U32(4) / 65536.0; // 16.16
    return Format("zlib %s and %s of revision %.3f", zlibVersion(), FontFile::Sans, fRevision);
}

// The digests hold every byte of what these jobs deliver. When a change of the output is meant, the commit that makes
// it puts the new digests of the rows that fail here (each failure names its job and gives the digest that it saw), and
// its message says why the bytes changed. A row that fails without such a reason has found a fault. The glyphs come
// from the packaged font and the compressed streams from zlib, so a new version of either may change the digests too,
// of every row at once; a failure names the versions that it saw. Both builds take the same versions of both, and give
// the same bytes.
TEST(OutputDigests, HoldEveryByteThatTheJobsDeliver)
{
    struct Row {
        const char* pszJob;
        std::function<void(DigestedJob&)> setUp;
        std::string Delivery::*pOutput;
        std::string_view mark; // that the job is what the row says
        std::string_view digest;
    };
    const Row rows[] = {
        {"a saved document", [](DigestedJob& job) { job.Save(); }, &Delivery::file, "/Type/XRef",
         "7CC5C3567B21FC2C7685E1B6E59FD4784935FE5FAD78C87D4D66801CA116C0E2"},
        {"a printed job", [](DigestedJob&) {}, &Delivery::stream, "@PJL ENTER LANGUAGE=PDF",
         "FA7001AF0CE766BEEA4415827C721B4ACE987DCF69DE90CB36C43398358691AF"},
        {"a printed job whose fonts are left to the reader",
         [](DigestedJob& job) { job.module.wPdfFlags.bEmbedFonts = 0; }, &Delivery::stream, "(Z\xFCrich, 15 June)Tj",
         "E49BB728853EC22C88289406CDAB7C50F33FB2A09D29BCFB77715FB3F39014FC"},
        {"RC4 with 40 bits", [](DigestedJob& job) { job.Secure(SecurityLevel::Rc4With40Bits); }, &Delivery::file,
         "/R 2/U(", "66604A17ACA3F5F495EA140679F2285C2F5B872C647E8BD5241A295A6D2A43FB"},
        {"RC4 with 128 bits", [](DigestedJob& job) { job.Secure(SecurityLevel::Rc4With128Bits); }, &Delivery::file,
         "/R 3/U(", "A6EA520CF6E4FC628EA9ECF811CF02232227396B22116AF9AFCB845B669B9CBD"},
        {"AES with 128 bits", [](DigestedJob& job) { job.Secure(SecurityLevel::Aes128); }, &Delivery::file,
         "/CFM/AESV2", "4FB31AFFD45D29E2CA68CC28418849F12CC4E9C5BA4A555B9C233729D338B154"},
        {"AES with 256 bits", [](DigestedJob& job) { job.Secure(SecurityLevel::Aes256); }, &Delivery::file,
         "/CFM/AESV3", "8C7250CF782E749DAEA243394E94A94437EE957C37A58441E766A6FF6CF49086"},
        {"print management with a login",
         [](DigestedJob& job) {
             job.Compress();
             job.module.bTesvEnabled = job.module.bTesvLogin = 1;
             TestPolicyClient& client = job.client.emplace(job.settings);
             client.values[PolicyValue::UserName] = WideValue(u"ada");
             client.values[PolicyValue::PasswordBytes] = CCodeScrambler().Scramble("pw", 130).value();
         },
         &Delivery::stream, "@PJL SET KLOGINID=\"ada\"\r\n@PJL SET KLOGINPWD=\"pw\"\r\n",
         "A84784EE631071F02FBCC544EC7F3138F6C1CED5047E80719B4360CFE7A75602"},
        {"the colour log", [](DigestedJob& job) { job.LogColorPages(); }, &Delivery::log, "Report, Color = 1, Mono = 0",
         "420C4F36549A7F39D3C65852A9640DBA343A59A95A85018295BA5A369DEA20EC"},
    };
    const std::string sources = WhereTheBytesComeFrom();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszJob);
        DigestedJob job;
        row.setUp(job);
        const Delivery delivery = job.Run();
        const std::string& output = delivery.*row.pOutput;
        EXPECT_TRUE(Contains(output, row.mark));
        const std::string digest = Sha256(output);
        EXPECT_EQ(digest, row.digest) << row.pszJob << " now gives " << digest << ", with " << sources;
    }
}

} // namespace
} // namespace dodezo::test
