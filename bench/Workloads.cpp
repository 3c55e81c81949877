/*
 * Builds print jobs as JSON, and for the picture jobs also the bitmap file that they name. Small
 * makers each return one call, ListOf gathers them, and PageOf and OnePage wrap the list into
 * pages with a repeat count. A job that needs chance makes its own Dice, which starts from the
 * same state, so one count gives the same job on every run. That also depends on the order of the
 * draws, so moving a draw changes the job.
 */
#include "Workloads.h"

#include "base/Format.h"
#include "base/Text.h"
#include "printhost/core/Drawing.h"

#include <cmath>
#include <fstream>
#include <random>

namespace bench {
namespace {

using namespace dodezo;
using nlohmann::json;
using printhost::Picture;
using std::filesystem::path;

constexpr char LatinFont[] = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";
constexpr char CjkFont[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr char SmallFont[] = "/usr/share/fonts/truetype/tlwg/Loma.ttf";
constexpr char16_t FirstIdeograph = 0x4E00;

// In dots.
constexpr int PageWidth = 4960;
constexpr int PageHeight = 7016;

// The standard distributions differ between libraries; the engine does not.
class Dice {
public:
    int Below(int nLimit) { return static_cast<int>(m_engine() % nLimit); }
    // The upper end is left out: Around(2480, 2200) gives 280 to 4679.
    int Around(int nMiddle, int nReach) { return nMiddle - nReach + Below(2 * nReach); }

    template <class Item, size_t N>
    const Item& OneOf(const Item (&items)[N])
    {
        return items[Below(N)];
    }

private:
    std::mt19937 m_engine;
};

template <class Make>
json ListOf(int nCount, Make make)
{
    // Made an array at once, since a list without items would otherwise stay null.
    json list = json::array();
    for (int i = 0; i < nCount; ++i)
        list.push_back(make(i));
    return list;
}

json PageOf(json calls, int nRepeats = 1)
{
    return {{"calls", std::move(calls)}, {"repeat", nRepeats}};
}

json OnePage(json calls, int nRepeats = 1)
{
    // The array is spelled out because braces around a single json value can be read as a copy of
    // it.
    return json::array({PageOf(std::move(calls), nRepeats)});
}

// ---- Text

json TextLine(int nLine, const std::string& text)
{
    return {{"op", "text"}, {"font", "f"}, {"size", 92}, {"at", {450, 500 + 112 * (nLine % 55)}}, {"text", text}};
}

std::string Words(Dice& dice)
{
    static constexpr const char* Vocabulary[] = {
        "the",     "of",       "and",    "to",      "a",        "in",       "is",        "for",     "that",
        "with",    "on",       "by",     "this",    "will",     "your",     "account",   "payment", "balance",
        "invoice", "delivery", "within", "thirty",  "days",     "please",   "reference", "number",  "customer",
        "order",   "shipped",  "March",  "Monday,", "quarter.", "1,250.00", "4711",      "subject", "agreement",
    };
    std::string line;
    while (line.size() < 90)
        line += Format("%s ", dice.OneOf(Vocabulary));
    return line;
}

std::string Ideographs(Dice& dice)
{
    std::u16string line;
    // Forty-two characters, from U+4E00 to U+656F, each a single UTF-16 unit.
    while (line.size() < 42)
        line += static_cast<char16_t>(FirstIdeograph + dice.Below(6000));
    return ToUtf8(line);
}

// Twenty different pages, repeated, which keeps the job itself small.
json TextJob(const char* pszFont, int nPages, int nLines, std::string (*makeLine)(Dice&))
{
    constexpr int DifferentPages = 20;
    Dice dice;
    const auto line = [&](int nLine) { return TextLine(nLine, makeLine(dice)); };
    // Whole division: 1,000 pages are 20 different ones, 50 times each. A count has to be a
    // multiple of 20, or fewer pages come out.
    const auto page = [&](int) { return PageOf(ListOf(nLines, line), nPages / DifferentPages); };
    return {{"fonts", {{"f", pszFont}}}, {"pages", ListOf(DifferentPages, page)}};
}

// ---- Shapes

json Shape(Dice& dice, int nShape)
{
    static constexpr const char* Colors[] = {"#000000", "#c03030", "#3060c0", "#309030"};
    // The centre stays far enough from the edges that points up to 150 dots away are still on the
    // page: x ends up from 130 to 4828.
    const int x = dice.Around(PageWidth / 2, 2200);
    const int y = dice.Around(PageHeight / 2, 3200);

    std::string outline;
    // Six points: a move, a line, the three points of one curve, where the empty operators carry
    // on the C, and a line.
    for (const char* pszOperator : {"M ", "L ", "C ", "", "", "L "}) {
        // Two statements, so that x is drawn before y; the arguments of a single call have no
        // fixed order.
        outline += Format("%s%d ", pszOperator, dice.Around(x, 150));
        outline += Format("%d ", dice.Around(y, 150));
    }

    json call = {{"op", nShape % 3 == 0 ? "fill" : "stroke"}, {"path", outline + 'Z'}};
    if (nShape % 3 == 0)
        call["brush"] = dice.OneOf(Colors);
    else
        call["pen"] = {{"color", dice.OneOf(Colors)}, {"width", 2 << dice.Below(3)}};
    // The square reaches 100 dots from the centre and the outline up to 150, so the clip can
    // really cut.
    if (nShape % 5 == 0)
        call["clip"] = {{"rects", json::array({{x - 100, y - 100, x + 100, y + 100}})}};
    return call;
}

// Where the n-th of many small things goes.
Point Cell(int nCell)
{
    // Rows of 240 cells, 20 dots apart: cell 241 is at 20, 20.
    return {20 * (nCell % 240), 20 * (nCell / 240)};
}

// ---- Pictures

// From 0 to 255, in hills and valleys that never quite repeat.
uint8_t Landscape(double x, double y)
{
    return static_cast<uint8_t>(127.5 + 127.5 * std::sin(x / 17 + 3 * std::sin(y / 43)) * std::sin(y / 13 + x / 71));
}

template <class ByteAt>
Picture Painted(Picture picture, ByteAt byteAt)
{
    // The stored length of a row, with any padding, so byteAt is asked for padding bytes too. The
    // height must not be zero.
    const size_t nRowBytes = picture.bits.size() / picture.header.Rows();
    for (size_t i = 0; i < picture.bits.size(); ++i)
        picture.bits[i] = byteAt(static_cast<int>(i % nRowBytes), static_cast<int>(i / nRowBytes));
    return picture;
}

void WriteBmp(const path& file, const Picture& picture)
{
    const std::string_view palette(reinterpret_cast<const char*>(picture.colorTable.data()),
                                   picture.colorTable.size() * sizeof(PaletteEntry));
    // The file header has 14 bytes: two letters and three numbers of four bytes. In one struct
    // they would be padded.
    const auto nBitsOffset = static_cast<uint32_t>(14 + sizeof picture.header + palette.size());
    // File size, reserved zeros, and where the samples begin. They go out in the machine's byte
    // order, which has to be little-endian for a BMP.
    const uint32_t sizes[] = {nBitsOffset + static_cast<uint32_t>(picture.bits.size()), 0, nBitsOffset};
    std::ofstream(file, std::ios::binary)
        << "BM" << AsText(BytesOf(sizes)) << AsText(BytesOf(picture.header)) << palette << AsText(picture.bits);
}

json PictureJob(const path& folder, const Picture& picture, json pages)
{
    WriteBmp(folder / "picture.bmp", picture);
    return {{"bitmaps", {{"b", "picture.bmp"}}}, {"pages", std::move(pages)}};
}

json FullPages(int nPages)
{
    const json call = {{"op", "stretch"}, {"bitmap", "b"}, {"to", {0, 0, PageWidth, PageHeight}}};
    return OnePage(json::array({call}), nPages);
}

Picture Noise(int32_t nSide)
{
    Dice dice;
    // The 256 palette entries are one colour, so the samples differ as data, not in their look.
    return Painted(Picture::Blank(nSide, nSide, 8, std::vector<ColorRef>(256, MakeColor(0, 90, 160))),
                   [&](int, int) { return static_cast<uint8_t>(dice.Below(256)); });
}

} // namespace

json Prose(const path& /*folder*/, int nCount)
{
    return TextJob(LatinFont, nCount, 55, Words);
}

json Statements(const path& /*folder*/, int nCount)
{
    return TextJob(LatinFont, nCount, 3, Words);
}

json Japanese(const path& /*folder*/, int nCount)
{
    return TextJob(CjkFont, nCount, 55, Ideographs);
}

json Drawings(const path& /*folder*/, int nCount)
{
    Dice dice;
    return {{"pages", OnePage(ListOf(10'000, [&](int nShape) { return Shape(dice, nShape); }), nCount)}};
}

json Photos(const path& folder, int nCount)
{
    // A pixel has three bytes, each taken 40 steps further along the landscape, so that the
    // channels differ. Byte 4 is sampled at 4 / 3 + 40.
    const auto sample = [](int nByte, int y) { return Landscape(nByte / 3.0 + 40 * (nByte % 3), y); };
    return PictureJob(folder, Painted(Picture::Blank(PageWidth / 2, PageHeight / 2, 24), sample), FullPages(nCount));
}

json Scans(const path& folder, int nCount)
{
    const auto eightPixels = [](int nByte, int y) {
        uint8_t bits = 0;
        // The leftmost pixel ends up in the highest bit: byte 2 holds pixels 16 to 23, with 16 on
        // top. Values up to 50 become index 0, black.
        for (int x = 8 * nByte; x < 8 * nByte + 8; ++x)
            bits = static_cast<uint8_t>(bits << 1 | (Landscape(x, y) > 50));
        return bits;
    };
    const Picture scan = Painted(Picture::Blank(PageWidth, PageHeight, 1, {Black, White}), eightPixels);
    return PictureJob(folder, scan, FullPages(nCount));
}

json Glyphs(const path& /*folder*/, int nCount)
{
    const auto glyph = [](int i) { return TextLine(i, ToUtf8(std::u16string(1, FirstIdeograph + i))); };
    return {{"fonts", {{"f", CjkFont}}}, {"pages", OnePage(ListOf(nCount, glyph))}};
}

// To the module, a file is another font under each of its names.
json Fonts(const path& /*folder*/, int nCount)
{
    json fonts;
    const auto word = [&](int i) {
        json call = TextLine(i, "Quartz");
        call["font"] = std::to_string(i);
        fonts[std::to_string(i)] = SmallFont;
        return call;
    };
    // Runs word, which also fills fonts, so this has to be done before fonts is copied into the
    // job.
    const json calls = ListOf(nCount, word);
    return {{"fonts", fonts}, {"pages", OnePage(calls)}};
}

json Images(const path& folder, int nCount)
{
    const auto piece = [](int i) -> json {
        const Point at = Cell(i);
        // Each piece starts at another pixel of the bitmap. The last of 20,000 starts at 199, 99,
        // so its 16 pixels still lie within the 256.
        return {{"op", "blit"}, {"bitmap", "b"}, {"from", {i % 200, i / 200}}, {"to", {at.x, at.y, 16, 16}}};
    };
    return PictureJob(folder, Noise(256), OnePage(ListOf(nCount, piece)));
}

json Patterns(const path& /*folder*/, int nCount)
{
    const auto triangle = [](int i) -> json {
        const Point at = Cell(i);
        // The colour is the index itself, so no two brushes match: number 300 is hatch 0 in
        // #00012c.
        return {{"op", "fill"},
                {"path", Format("M %d %d L %d %d L %d %d Z", at.x, at.y, at.x + 16, at.y, at.x, at.y + 16)},
                {"brush", {{"hatch", i % 6}, {"color", Format("#%06x", i)}}}};
    };
    return {{"pages", OnePage(ListOf(nCount, triangle))}};
}

} // namespace bench
