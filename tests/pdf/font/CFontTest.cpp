/*
 * Checks the PDF objects that CFont writes for a font and the glyphs shown with it. ObjectsOf is
 * the usual path: it uses the glyphs, writes the font and returns the objects as text, in which
 * the tests look for entries or inflate the ToUnicode stream, object 6. Measures appear in
 * thousandths of the em, with 2048 font units to the em, so 1024 becomes 500. Some tests drive
 * UsedFont directly to see which glyphs are marked and read.
 */
#include "pdf/font/CFont.h"

#include "pdf/font/TinyFont.h"
#include "pdf/font/UsedFont.h"

#include <gmock/gmock.h>
#include <numeric>
#include <set>

namespace dodezo::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The objects of a font that showed these glyphs. A composite one has the numbers 3 to 7.
std::string ObjectsOf(TestFont host, std::u16string_view text = u"A", const std::vector<uint16_t>& glyphs = {1})
{
    Document document;
    UsedFont used(document, host);
    used.Use(text, glyphs);
    used.Write();
    return document.Take();
}

std::string TagIn(const std::string& objects)
{
    return objects.substr(objects.find("/BaseFont/") + 10, 7);
}

TestFont TinyFontWith(const std::string& tag, Bytes table)
{
    TestFont host = TinyFont();
    host.tables[tag] = std::move(table);
    return host;
}

TEST(CFont, WritesACompositeFont)
{
    const std::string objects = ObjectsOf(TinyFont(), u"xAB\u4E2Da", {10, 1, 2, 3, 1});
    const std::string tag = TagIn(objects);
    const std::string name = tag + "Tiny-Bold";
    EXPECT_THAT(objects, HasSubstr("3 0 obj\r<</Subtype/Type0/DescendantFonts[5 0 R]/ToUnicode 6 0 R/BaseFont/" + name +
                                   "/Encoding/Identity-H/Type/Font>>\rendobj\r"));
    // The widths 1229 and 1434 round to 600 and 700. Glyphs 1 to 3 form one run and 10 starts
    // another; from glyph 3 on, the last stored width is repeated.
    EXPECT_THAT(objects, HasSubstr("5 0 obj\r<</Subtype/CIDFontType2/CIDToGIDMap/Identity/FontDescriptor 4 0 R"
                                   "/BaseFont/" +
                                   name +
                                   "/W[1[600 700 700]10[700]]/CIDSystemInfo<</Supplement 0"
                                   "/Ordering (Identity)/Registry(Adobe)>>/DW 1000/Type/Font>>"));
    // Without an OS/2 table, Ascent and Descent come from the box in head: 1854 * 1000 / 2048
    // gives 905. The parentheses in the family name are escaped.
    EXPECT_THAT(objects, HasSubstr("4 0 obj\r<</StemV 88/FontName/" + name +
                                   "/FontFile2 7 0 R/FontWeight 400/Flags 0"
                                   "/Descent -212/FontBBox[-500 -212 1000 905]/Ascent 905/FontFamily(Tiny \\(One\\))"
                                   "/CapHeight 905/Type/FontDescriptor/ItalicAngle 0>>"));
    // Entries are sorted by glyph, which gives the code range 1 to 10. Glyph 1 was used for A and
    // later for a, and keeps the first.
    EXPECT_EQ(InflatedStream(objects, 6),
              "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CIDSystemInfo <<\n/Registry (" + tag +
                  "+TT1+0) /Ordering (Identity) /Supplement 0 >> def\n/CMapName /" + tag +
                  "+TT1+0 def\n"
                  "/CMapType 2 def\n1 begincodespacerange <0001> <000A> endcodespacerange\n4 beginbfchar\n"
                  "<0001> <0041>\n<0002> <0042>\n<0003> <4E2D>\n<000A> <0078>\nendbfchar\n"
                  "endcmap CMapName currentdict /CMap defineresource pop end end");
}

TEST(CFont, WritesASimpleFont)
{
    TestFont host = TinyFont();
    host.description.flags.bSingleByte = true;
    // D keeps the width 600 of glyph 1, its first use. U+012C does not fit a single byte and is
    // left out, not cut down to 0x2C. The unused B and C get width 0.
    const std::string objects = ObjectsOf(host, u"DAD\u012C", {1, 0, 2, 2});
    EXPECT_THAT(objects, HasSubstr("<</Subtype/TrueType/FontDescriptor 4 0 R/FirstChar 65/LastChar 68"
                                   "/Widths[500 0 0 600]/BaseFont/Tiny-Bold/Encoding/WinAnsiEncoding/Type/Font>>"));
    EXPECT_THAT(objects, Not(HasSubstr("FontFile")));
    EXPECT_THAT(ObjectsOf(host, u"\u00FF"), HasSubstr("/FirstChar 255/LastChar 255/Widths[600]"));
    EXPECT_THAT(ObjectsOf(host, u"", {}), HasSubstr("/FirstChar 0/LastChar 0/Widths[0]"));
}

TEST(CFont, DescribesItsStyle)
{
    const auto described = [](uint16_t nVersion, uint16_t nWeight, uint8_t nClass, const Bytes& post,
                              size_t nSize = 96) {
        // The offsets are those of the OS/2 table: weight at 4, family class at 30, typographic
        // descender at 70, Windows ascent at 74, x-height and capital height together at 86.
        Bytes os2(96);
        StoreU16(os2, 0, nVersion);
        StoreU16(os2, 4, nWeight);
        os2[30] = nClass;
        StoreU16(os2, 70, -512);
        StoreU16(os2, 74, 2048);
        StoreU32(os2, 86, 1024 << 16 | 1536);
        os2.resize(nSize);
        TestFont host = TinyFontWith("OS/2", os2);
        host.tables["post"] = post;
        return ObjectsOf(host);
    };
    const Bytes upright = Words(2, 0, 0, 0, 0, 0, 0, 0);
    // The angle 0xFFF48000 is -11.5 in 16.16 fixed point and rounds to -12. The last 1 marks a
    // fixed pitch.
    const Bytes slantedAndFixed = Words(2, 0, 0xFFF4, 0x8000, 0, 0, 0, 1);

    // 262215 is 262144 (bold) + 64 (italic) + 4 (symbolic) + 2 (serif) + 1 (fixed pitch).
    EXPECT_THAT(described(2, 700, 7, slantedAndFixed),
                AllOf(HasSubstr("/StemV 166/"), HasSubstr("/FontWeight 700/Flags 262215/Descent -250/"),
                      HasSubstr("/Ascent 1000/"),
                      HasSubstr("/CapHeight 750/XHeight 500/Type/FontDescriptor/ItalicAngle -12>>")));
    // Version 1 has no x-height or capital height, so the ascent stands in for the latter. The
    // flags are 8 (script) + 4.
    EXPECT_THAT(described(1, 400, 10, upright), AllOf(HasSubstr("/Flags 12/"), HasSubstr("/CapHeight 1000/Type")));
    // 450 rounds up to 500, which is enough for the bold flag.
    EXPECT_THAT(described(2, 450, 6, upright), HasSubstr("/FontWeight 500/Flags 262148/"));
    // 5 would round to 0 but is raised to 100. With 68 bytes the table no longer reaches the
    // ascent at 74, so 905 comes from head.
    EXPECT_THAT(described(2, 5, 0, upright, 68),
                AllOf(HasSubstr("/FontWeight 100/"), HasSubstr("/CapHeight 905/Type")));
}

TEST(CFont, AlwaysHasAValidName)
{
    const std::string longName(200, 'n');
    Bytes cutShort = NameTableOf({{3, 0x409, 6, "Lost"}});
    cutShort.pop_back();
    // The PostScript name (id 6) ends at the first space or after 79 characters, while the family
    // name (id 1), used in its absence, only loses its spaces. Windows English is preferred to
    // Mac, and Mac to Japanese. The last table lacks the end of its only name, so the name from
    // the host is used.
    const std::pair<Bytes, std::string> cases[] = {
        {NameTableOf({{3, 0x409, 6, "Sample Sans"}}), "Sample"},
        {NameTableOf({{3, 0x409, 6, "A/B(#)>>\xE9\n"}}), "A#2FB#28#23#29#3E#3E#E9#0A"},
        {NameTableOf({{3, 0x409, 6, longName}}), longName.substr(0, 79)},
        {NameTableOf({{3, 0x409, 6, "English"}, {1, 0, 6, "Mac"}}), "English"},
        {NameTableOf({{1, 0, 6, "Mac"}, {3, 0x411, 6, "Japanese"}}), "Mac"},
        {NameTableOf({{3, 0x407, 1, "Nur Familie"}}), "NurFamilie"},
        {cutShort, "TestFont"},
    };
    for (const auto& [table, name] : cases) {
        EXPECT_THAT(ObjectsOf(TinyFontWith("name", table)),
                    AllOf(HasSubstr("+" + name + "/Encoding"), HasSubstr("+" + name + "/FontFile2")));
    }

    TestFont nameless = TinyFontWith("name", {});
    nameless.name.clear();
    EXPECT_THAT(ObjectsOf(nameless), HasSubstr("+Unnamed/"));

    Document document;
    TestFont host = TinyFont();
    EXPECT_EQ(UsedFont(document, host).font.GetStyleName(), "Bold Italic");
}

TEST(CFont, IsSimpleWithoutAProgram)
{
    // Each of these lacks something that embedding needs. A loca of zeros leaves all glyphs
    // without an outline, and 53 bytes are one too few for head.
    std::vector<TestFont> hosts = {TinyFontWith("loca", {}),           TinyFontWith("loca", Bytes(602)),
                                   TinyFontWith("head", Bytes(53, 1)), TinyFontWith("hhea", {}),
                                   TinyFontWith("hmtx", {}),           TinyFontWith("maxp", {})};
    hosts.emplace_back(TinyFont()).bHasData = false;
    hosts.emplace_back(TinyFont()).description.flags.bDeviceFont = true;
    hosts.emplace_back(TinyFontWith("CFF ", Bytes(100, 1))).description.flags.bTrueType = false;
    for (const TestFont& host : hosts) {
        EXPECT_THAT(ObjectsOf(host), AllOf(HasSubstr("/Subtype/Type1/FontDescriptor 4 0 R/FirstChar 65/LastChar 65/"),
                                           Not(HasSubstr("/Widths[0]")), Not(HasSubstr("FontFile"))));
    }
    EXPECT_FALSE(CFont().SetFont(nullptr));
}

TEST(CFont, MapsToUnicodeInBlocksOfAHundred)
{
    std::vector<uint16_t> glyphs(201);
    std::iota(glyphs.begin(), glyphs.end(), 1);
    const std::u16string text(glyphs.size(), u'x');
    // A block holds at most 100 entries: glyph 100 (0x64) ends the first, and 201 (0xC9) is alone
    // in the third.
    EXPECT_THAT(InflatedStream(ObjectsOf(TinyFont(), text, glyphs), 6),
                AllOf(HasSubstr("<0064> <0078>\nendbfchar\n100 beginbfchar\n<0065>"),
                      HasSubstr("endbfchar\n1 beginbfchar\n<00C9> <0078>\nendbfchar\n")));

    // Where there is nothing to map, one entry from 0 to 0 keeps the block from being empty.
    const auto mapsNothing = HasSubstr(" <0000> <0000> endcodespacerange\n1 beginbfchar\n<0000> <0000>\nendbfchar\n");
    TestFont byIndex = TinyFont();
    byIndex.description.flags.bGlyphIndices = true;
    EXPECT_THAT(InflatedStream(ObjectsOf(byIndex, text, glyphs), 6), mapsNothing);
    EXPECT_THAT(InflatedStream(ObjectsOf(TinyFont(), u"", {}), 6), mapsNothing);
}

TEST(CFont, NeverMapsToHalfACharacter)
{
    const TestFont host = TinyFontWith("cmap", Words(0, 1, 3, 10, 0, 12, // one subtable
                                                     12, 0, 0, 28, 0, 0, 0, 1, 1, 0xF600, 1, 0xF601, 0, 5));
    // The final 0 ends the text when it is converted to a view.
    const char16_t text[] = {0xD83D, 0xFFFD, 0xD83D, 0xDE00, u' ', 0};
    // Glyphs 5 and 6 are looked up in cmap and give U+1F600 and U+1F601. Glyph 7 is not there and
    // gets U+FFFD. Glyph 8 was shown first for half a pair, which gives way to the space that
    // follows.
    EXPECT_THAT(InflatedStream(ObjectsOf(host, text, {5, 6, 7, 8, 8}), 6),
                HasSubstr("<0005> <D83DDE00>\n<0006> <D83DDE01>\n<0007> <FFFD>\n<0008> <0020>\n"));
}

// A "cmap" table of subtables of format 12 or 13, each a list of groups: first and last character, and glyph.
Bytes GroupedCmap(const std::vector<std::pair<uint16_t, std::vector<std::array<uint32_t, 3>>>>& subtables)
{
    Bytes table = Words(0, subtables.size());
    Bytes data;
    for (const auto& [wFormat, groups] : subtables) {
        AppendU16(table, 3, 10);
        // The data starts behind all the records: with two subtables, the first is at 4 + 2 * 8 =
        // 20.
        AppendU32(table, 4 + 8 * subtables.size() + data.size());
        AppendU16(data, wFormat, 0);
        AppendU32(data, 16 + 12 * groups.size(), 0, groups.size());
        for (const auto& [nFirst, nLast, nGlyph] : groups)
            AppendU32(data, nFirst, nLast, nGlyph);
    }
    AppendBytes(table, data);
    return table;
}

// The host gives U+FFFD for a character beyond U+FFFF, and the font may have several for the glyph.
TEST(CFont, NamesAGlyphOfSeveralCharactersByTheLowestOutsidePrivateUse)
{
    const std::vector<std::array<uint32_t, 3>> segmented = {
        {0xE000, 0xE000, 6},   {0x20000, 0x20000, 6}, {0x29FCE, 0x29FCE, 5},   {0x29FD7, 0x29FD7, 5},
        {0x2F800, 0x2F801, 8}, {0xF0000, 0xF0000, 7}, {0x100000, 0x100000, 7},
    };
    // Format 13 gives a whole group one glyph. Glyph 5 has U+E000 to U+F902, of which U+F900 is
    // the lowest beyond private use. Glyph 6 has only private characters and takes the lowest of
    // them.
    const std::vector<std::array<uint32_t, 3>> manyToOne = {
        {0xE000, 0xF902, 5}, {0xF0000, 0xF0010, 6}, {0x10FFFE, 0x10FFFF, 7}, {0x30000, 0x30001, 7}};
    const std::string fromSegmented = "<0005> <D867DFCE>\n<0006> <D840DC00>\n<0007> <DB80DC00>\n<0008> <D87EDC00>\n";
    // With both formats present, 12 decides even when it comes second.
    const std::pair<Bytes, std::string> cases[] = {
        {GroupedCmap({{12, segmented}}), fromSegmented},
        {GroupedCmap({{13, manyToOne}, {12, segmented}}), fromSegmented},
        {GroupedCmap({{13, manyToOne}}), "<0005> <F900>\n<0006> <DB80DC00>\n<0007> <D880DC00>\n<0008> <FFFD>\n"},
    };
    const std::u16string unnamed(4, u'\uFFFD');
    for (const auto& [cmap, entries] : cases) {
        EXPECT_THAT(InflatedStream(ObjectsOf(TinyFontWith("cmap", cmap), unnamed, {5, 6, 7, 8}), 6),
                    HasSubstr(entries));
    }
}

TEST(CFont, ShowsAGlyphThatItLacksAsTheMissingOne)
{
    Document document;
    TestFont host = TinyFont();
    UsedFont used(document, host);
    // The font has 300 glyphs, so 299 (0x012b) is the last one and 300 becomes glyph 0.
    EXPECT_EQ(used.Use(u"ab", {299, 300}), "<012b0000>");
    EXPECT_THAT(used.record.GetMarkedCodes(), ElementsAre(0, 299));
}

Bytes Composite(const Bytes& components)
{
    Bytes outline = Words(-1, 0, 0, 0, 0);
    AppendBytes(outline, components);
    return outline;
}

TEST(CFont, FetchesEachComponentOnce)
{
    TestFont host = TinyFont();
    // The flag 0x20 announces another component, and the other bits set the length of this one. A
    // wrong length would misread the glyph number that follows.
    host.glyphs[1] = Composite(Words(0x21, 5, 0, 0,          // words as arguments
                                     0x28, 6, 0, 0,          // a scale
                                     0x60, 7, 0, 0, 0,       // two scales
                                     0xA0, 1, 0, 0, 0, 0, 0, // a matrix, and the glyph itself
                                     0x00, 9, 0));
    host.glyphs[2] = Composite(Words(0, 9, 0));
    host.glyphs[9] = Words(0, 0, 0, 0, 0);
    host.glyphs[20] = Composite(Words(0x20, 21, 0)); // cut short
    host.glyphs[30] = Composite(Words(0, 300, 0));   // beyond the font

    Document document;
    UsedFont used(document, host);
    used.Use(u"abcde", {1, 2, 1, 20, 30});
    // Components count as used even without an outline, as 5 to 7 here. Glyph 0 is marked although
    // it was not shown, and 300 is not, being outside the font.
    EXPECT_THAT(used.record.GetMarkedCodes(), ElementsAre(0, 1, 2, 5, 6, 7, 9, 20, 30));
    // These are 1, 2, 9, 20 and 30. Glyph 1 is shown twice and names itself, and 9 is named by
    // both 1 and 2.
    EXPECT_EQ(host.nGlyphsRead, 5);
    EXPECT_EQ(used.font.GetTtf().GetGlyphCount(), 3U) << "the damaged glyphs stay blank";
}

TEST(CFont, FollowsComponentsToAnyDepth)
{
    TestFont host = TinyFontWith("maxp", Words(0, 0x5000, 65535));
    // Each glyph names the next up to 65534, and glyph 0 makes it 65535 marked ones. A recursive
    // walk would go as deep as this chain.
    for (uint16_t wGlyph = 1; wGlyph < 65534; ++wGlyph)
        host.glyphs[wGlyph] = Composite(Words(0, wGlyph + 1, 0));

    Document document;
    UsedFont used(document, host);
    used.Use(u"a", {1});
    EXPECT_EQ(used.record.GetMarkedCodes().size(), 65535U);
}

TEST(CFont, ConvertsStoredValues)
{
    Document document;
    TestFont host = TinyFont();
    const UsedFont used(document, host);
    EXPECT_EQ(used.font.ToPdfUnits(-128), -63) << "half away from zero";
    EXPECT_EQ(used.font.ToPdfUnitsU(0xFC00), 31500);
    // The low two bytes are swapped, 0x00FC to 0xFC00, and taken as signed; the upper half is
    // ignored.
    EXPECT_EQ(used.font.ToPdfUnitsInt(0x123400FC), -500);
    // 4.9 is cut to 4, and swapping the bytes of 0x0004 gives 0x0400, which is 1024.
    EXPECT_EQ(used.font.ToPdfUnitsFloat(4.9F), 500);
    EXPECT_EQ(used.font.ToPdfUnitsScaled(1024, 0.5), 250);
    // Without a font there is no em to divide by, so the result is 0.
    EXPECT_EQ(CFont().ToPdfUnits(100), 0);
}

TEST(SubsetTags, AreDistinctWhateverTheSeed)
{
    SubsetTags tags;
    std::set<std::string> seen;
    // The seed stands for ZZZZ, the last of the four-letter endings. The next tag wraps round to
    // AAAA, and the first two letters stay as they are.
    for (int i = 0; i < 1000; ++i)
        seen.insert(tags.Take(26 * 26 * 26 * 26 - 1));
    EXPECT_EQ(seen.size(), 1000U);
    EXPECT_EQ(*seen.begin(), "QVAAAA+");
    EXPECT_EQ(*seen.rbegin(), "QVZZZZ+");
}

} // namespace
} // namespace dodezo::test
