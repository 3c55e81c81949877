#pragma once

#include "pdl/CDodEzo.h"
#include "support/PlainPdf.h"
#include "support/TestFont.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>

namespace dodezo::test {

inline constexpr ColorRef Red = MakeColor(255, 0, 0);
inline constexpr ColorRef Green = MakeColor(0, 255, 0);
inline constexpr ColorRef Blue = MakeColor(0, 0, 255);

// A colour job that is saved, uncompressed, as "out.pdf" in a folder of its own.
class SavedJob : public testing::Test {
protected:
    static constexpr uint32_t Context = 1;

    SavedJob();

    void StartPage();
    void EndPage();

    // Starts the job and its first page.
    void Start();

    // Ends the job, and gives the file.
    PlainPdf End();

    // What a job of one page with these calls gives. Each of them has to succeed.
    PlainPdf Print(const std::function<void()>& calls);
    std::string Operators(const std::function<void()>& calls) { return Print(calls).Operators(); }

    // The calls, under pClip. A shape is `triangle`, and a transfer goes to `Place`.
    static constexpr Area Place = {10, 20, 8, 8};
    void FillRect(Brush brush, Rect rect = {1, 2, 4, 6});
    void Fill(Brush& brush, Mix mix = Mix::Copy, FillOptionBits options = NonZero());
    void Fill(ColorRef color, Mix mix = Mix::Copy);
    void Stroke(Pen pen, Mix mix = Mix::Copy);
    void StrokeAndFill(Brush* pBrush, Pen* pPen, FillOptionBits options = NonZero());
    void Line(std::vector<Point> points);
    void Stretch(Bitmap& bitmap, Rop3 rop = Rop3::SrcCopy, Brush* pBrush = nullptr);
    void Blit(Bitmap* pBitmap, Rop3 rop, Brush* pBrush = nullptr, Area to = Place, Point from = {0, 0});

    // A run in `font`, 100 dots high, from (100, 200) on. The record may be adjusted before it is sent.
    void Text(std::u16string text, const std::function<void(TextRecord&)>& adjust = {}, int32_t nAdvance = 50);

    static FillOptionBits NonZero();

    // Eight pixels square, with the first stored byte as given.
    static Picture Cell(uint16_t nBitCount, const std::vector<ColorRef>& palette = {}, uint8_t firstByte = 0x0F);

    TestMachine machine;
    TestHost host;
    ModulePrivateData& module = host.settings.module;
    ScratchFolder folder;
    const std::filesystem::path target = folder.Path() / "out.pdf";
    CDodEzo pdl;

    Path triangle;
    TestFont font{std::filesystem::path(FontFile::Sans)};
    CApiObjClip* pClip = nullptr;
    uint32_t expected = Success; // of the calls above
};

// How `triangle` is written.
inline const std::string Triangle = "0 0 m 9 0 l 0 9 l h";

} // namespace dodezo::test
