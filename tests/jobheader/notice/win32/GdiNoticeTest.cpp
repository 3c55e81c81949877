#include "jobheader/Job.h"

#include "platform/win32/Win32.h"

namespace dodezo::test {
namespace {

constexpr ColorRef Gray = MakeColor(105, 105, 105);

// A page of 100 pixels to the unit, in a bitmap of GDI's.
class GdiPage : public Bitmap {
public:
    GdiPage() : Bitmap(Picture::Blank(850, 1100, 24))
    {
        m_hBitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&picture.header), DIB_RGB_COLORS, &m_pBits,
                                     nullptr, 0);
    }
    ~GdiPage() override { EXPECT_TRUE(DeleteObject(m_hBitmap)); }

    platform::BitmapHandle GetHandle() override { return reinterpret_cast<platform::BitmapHandle>(m_hBitmap); }
    uint8_t* GetBits() override { return static_cast<uint8_t*>(m_pBits); }

    const Picture& Draw(Job& job)
    {
        job.settings.paperSize = {850, 1100};
        job.settings.hostStrings = {{2200, u"Heading"},    {2201, u"Title"},      {2209, u"Title"},
                                    {2208, u"Subtitle"},   {2202, u"First line"}, {2203, u"Second line"},
                                    {2204, u"Third line"}, {2205, u"Fourth line"}};
        EXPECT_TRUE(job.header->DrawNoticePage(&job.host, this));
        std::copy_n(GetBits(), picture.bits.size(), picture.bits.begin());
        return picture;
    }

private:
    void* m_pBits = nullptr;
    HBITMAP m_hBitmap = nullptr;
};

// The box around whatever is not white in a part of the page.
Rect InkIn(const Picture& page, const Rect& area)
{
    Rect ink = {area.right, area.bottom, area.left, area.top};
    for (int32_t y = area.top; y < area.bottom; ++y) {
        for (int32_t x = area.left; x < area.right; ++x) {
            if (page.Pixel(x, y) != White)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

void ExpectCentred(const Picture& page, const Rect& area, int32_t yMiddle)
{
    const Rect ink = InkIn(page, area);
    EXPECT_GT(ink.right - ink.left, 50);
    EXPECT_NEAR((ink.left + ink.right) / 2, 425, 4);
    EXPECT_NEAR((ink.top + ink.bottom) / 2, yMiddle, 6);
}

TEST(GdiNotice, HasItsBarBoxesAndTexts)
{
    for (const uint32_t dwEnvironment : {0U, AnsiEnvironment}) {
        Job job;
        job.settings.dwEnvironmentCode = dwEnvironment;
        GdiPage bitmap;
        const Picture& page = bitmap.Draw(job);

        EXPECT_EQ(InkIn(page, {0, 149, 850, 190}), (Rect{62, 150, 788, 168}));
        EXPECT_EQ(InkIn(page, {0, 190, 850, 390}), (Rect{61, 199, 793, 355}));
        EXPECT_EQ(InkIn(page, {0, 780, 850, 1100}), (Rect{61, 799, 793, 992}));
        EXPECT_EQ(page.Pixel(791, 300), Black) << "the shadow";
        EXPECT_EQ(page.Pixel(780, 300), White) << "the box covers it";

        ExpectCentred(page, {0, 0, 850, 149}, 125);
        ExpectCentred(page, {70, 210, 780, 290}, 250);
        ExpectCentred(page, {70, 290, 780, 345}, 312);
        for (const int32_t top : {812, 850, 887, 925})
            EXPECT_NEAR(InkIn(page, {70, top, 780, top + 36}).left, 102, 3) << top;
    }
}

TEST(GdiNotice, ArrowsFollowTheBinding)
{
    for (const bool bUp : {false, true}) {
        Job job;
        job.main.wBinding.edge = bUp ? BindingEdge::Short : BindingEdge::Long;
        GdiPage bitmap;
        const Picture& page = bitmap.Draw(job);

        for (const Point top : {Point{425, 400}, {300, 525}, {550, 525}, {175, 650}, {425, 650}, {675, 650}}) {
            EXPECT_EQ(page.Pixel(top.x, top.y + 62), Gray);
            EXPECT_EQ(page.Pixel(top.x + 40, top.y + 47), bUp ? Gray : White);
            EXPECT_EQ(page.Pixel(top.x - 40, top.y + 78), bUp ? White : Gray);
            EXPECT_EQ(page.Pixel(top.x + 20, top.y + 5), bUp ? White : Gray);
        }
    }
}

TEST(GdiNotice, RightToLeftLinesEndAtTheRight)
{
    Job job;
    job.settings.nUILanguage = 0x0401;
    GdiPage bitmap;
    EXPECT_NEAR(InkIn(bitmap.Draw(job), {70, 805, 780, 980}).right, 737, 4);
}

} // namespace
} // namespace dodezo::test
