#pragma once

#include "host/ModuleInterfaces.h"
#include "module/FaultPlan.h"
#include "support/FaultyCrypto.h"
#include "support/TestFont.h"
#include "support/TestMachine.h"
#include "support/TestPolicyClient.h"

#include <gmock/gmock.h>

namespace dodezo::test {

// A job with some of everything: two encrypted pages of text, pictures, patterns and clipped shapes, printed under
// print management as a private job, counted in the colour log, and saved over an older file. Clock and random numbers
// stand still, so every run of it gives the same bytes.
class RichJob : public testing::Test {
protected:
    static constexpr std::string_view OldTarget = "the old file";
    static constexpr std::string_view RecentRecord = "2024/06/14 09:00:00, Recent, Color = 1, Mono = 1";

    struct Outcome {
        bool bDrawn = false; // every call before the last succeeded
        bool bEnded = false; // and so did the last
        ptrdiff_t nLeakedBlocks = 0;
        std::string stream;
        std::string target;
        std::string log;
    };

    RichJob();

    // Creates the module's object, makes every call whatever the earlier ones return, and destroys the object.
    Outcome Run();

    class Host : public TestHost {
    public:
        FaultPlan writeFaults;

        uint32_t WriteJobData(const void* pData, uint32_t dwSize) override;
    };

    // Like the real one, it keeps no debugger output.
    struct System : TestSystem {
        void WriteDebugOutput(const char*) override {}
        void WriteDebugOutput(const char16_t*) override {}
    };

    TestMachine machine;
    System system;
    FaultyFiles files;
    FaultyCrypto crypto;
    FaultPlan memoryFaults;
    Host host;
    TestPolicyClient client{host.settings};
    ScratchFolder folder;
    const std::filesystem::path target = folder.Path() / "out.pdf";

private:
    using Call = std::function<uint32_t(CApiPDL&)>;

    void SetUpDocument();
    void SetUpPrinting();
    void AddText();
    void AddShapes();
    void AddPictures();
    void Play(Outcome& outcome);

    template <class Record>
    void Add(uint32_t (CApiPDL::*pEmit)(uint32_t, const Record*), const Record& record);
    void AddStretch(Bitmap& bitmap, Rop3 rop);

    const std::filesystem::path m_log =
        std::filesystem::path(system.SystemFolder()) / "spool" / "drivers" / "w32x86" / "ZRACNT.log";

    // The calls of one page, and what their records point to.
    std::vector<Call> m_calls;
    TestFont m_font{std::filesystem::path(FontFile::ShortLoca)};
    std::u16string m_text = u"sch\u00F6n";
    std::vector<uint16_t> m_glyphs = m_font.GlyphsOf(m_text);
    std::vector<Point> m_positions;
    Path m_triangle =
        Path().MoveTo({100, 400}).LineTo({900, 400}).CurveTo({900, 800}, {500, 1200}, {100, 1200}).Close();
    Rect m_box = {1000, 400, 1800, 1200};
    Clip m_pathClip{m_triangle};
    Clip m_rectsClip{{{0, 0, 1400, 700}, {0, 900, 1400, 1400}}};
    Brush m_solid{MakeColor(200, 30, 90)};
    Brush m_hatch{Hatch::Cross, MakeColor(10, 120, 60)};
    Brush m_pattern{Picture::Blank(8, 8, 1, {MakeColor(70, 70, 200), White})};
    Pen m_pen{MakeColor(0, 90, 170), 7, 1};
    Bitmap m_mask{Picture::Blank(16, 16, 1, {White, Black})};
    Bitmap m_indexed{Picture::Blank(16, 16, 8, {MakeColor(250, 160, 0), White})};
    Bitmap m_photo{Picture::Blank(160, 160, 24)};
};

} // namespace dodezo::test
