/*
 * Embeds small fonts in a document and checks the font program that comes out. ProgramOf uses the
 * glyphs, writes the font objects and inflates the stream of the font file. Embedded parses that
 * program again, so that its tables can be compared with those of the host. Damaged fonts are
 * written too, to see that they do no harm to the document.
 */
#include "pdf/font/CFontFile.h"

#include "pdf/font/TinyFont.h"
#include "pdf/font/UsedFont.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

// The program that is embedded for these glyphs.
std::string ProgramOf(TestFont host, const std::vector<uint16_t>& glyphs, bool bSubset = true)
{
    Document document;
    UsedFont used(document, host);
    used.font.SetSubset(bSubset);
    used.Use(std::u16string(glyphs.size(), u'x'), glyphs);
    used.Write();
    return InflatedStream(document.Take(), used.font.GetFontFileNumber());
}

TestFont Embedded(const TestFont& host, const std::vector<uint16_t>& glyphs = {1}, bool bSubset = true)
{
    return TestFont(AsBytes(ProgramOf(host, glyphs, bSubset)));
}

TEST(CFontFile, HasASortedDirectoryOfTheTablesPresent)
{
    TestFont host = TinyFont();
    host.tables["cvt "] = Words(1, 2, 3);
    // This table is not embedded; the nine listed below leave it out.
    host.tables["kern"] = Words(1);
    const std::string program = ProgramOf(host, {1});
    const BigEndianReader file(AsBytes(program));
    // For 9 tables the search fields are 128 (8 * 16, with 8 the largest power of two that fits),
    // 3 (its exponent) and 16 (9 * 16 - 128).
    EXPECT_EQ(program.substr(0, 12), AsText(Words(1, 0, 9, 128, 3, 16)));

    std::string listed;
    // The map sorts by offset and so gives the order of the data, which differs from that of the
    // directory.
    std::map<uint32_t, std::string> byOffset;
    for (size_t at = 12; at < 12 + 9 * 16; at += 16) {
        listed += program.substr(at, 4);
        byOffset[file.U32(at + 8)] = program.substr(at, 4);
        EXPECT_EQ(file.U32(at + 8) % 4, 0U);
    }
    std::string stored;
    for (const auto& entry : byOffset)
        stored += entry.second;
    EXPECT_EQ(listed, "cvt glyfheadhheahmtxlocamaxpnamepost");
    EXPECT_EQ(stored, "headhheamaxphmtxcvt locaglyfnamepost");
    // The words 1, 2, 3 add up as 0x00010002 + 0x00030000. The zeros that fill the last four bytes
    // do not count in the length of 6.
    EXPECT_EQ(file.U32(12 + 4), 0x00040002U) << "the checksum of the first table";
    EXPECT_EQ(file.U32(12 + 12), 6U) << "and its length";
}

TEST(CFontFile, KeepsGlyphNumbersAndAnAscendingLoca)
{
    TestFont host = TinyFont();
    host.tables["maxp"] = Words(0, 0x5000, 5);
    host.glyphs = {{1, Bytes(11, 1)}, {2, Bytes(20, 2)}, {3, Bytes(14, 3)}};

    TestFont subset = Embedded(host, {3, 1});
    // Short offsets count pairs of bytes: glyph 1 is padded from 11 to 12 bytes and ends at 6, and
    // glyph 3 adds 14 bytes and ends at 13. Glyph 2 was not used and stays empty.
    EXPECT_EQ(subset.tables["loca"], Words(0, 0, 6, 6, 13, 13));
    EXPECT_EQ(subset.tables["glyf"].size(), 26U);
    EXPECT_TRUE(std::ranges::equal(subset.Glyph(3), host.glyphs[3]));
    EXPECT_EQ(subset.tables["head"], host.tables["head"]);

    // What a short table cannot reach makes it a long one.
    host.glyphs[1] = Bytes(131'071, 1);
    // Glyph 3 would now start at 131072, which is 65536 pairs and one more than 16 bits hold.
    subset = Embedded(host, {3, 1});
    EXPECT_TRUE(std::ranges::equal(subset.Glyph(3), host.glyphs[3]));

    host.glyphs[1] = Bytes(11, 1);
    // Offset 50 of head selects the format of loca. Long offsets count bytes, so the 11 bytes need
    // no padding.
    StoreU16(host.tables["head"], 50, 1);
    EXPECT_EQ(Embedded(host, {3, 1}).tables["loca"], Words(0, 0, 0, 0, 0, 11, 0, 11, 0, 25, 0, 25));
}

TEST(CFontFile, ReducesTheDescriptiveTables)
{
    TestFont host = TinyFont();
    host.tables["post"] = Words(2, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 300, 1, 2);
    host.tables["name"] = NameTableOf({{1, 0, 1, "Mac"},
                                       {3, 0x407, 1, "De"},
                                       {3, 0x409, 0, "(c)"},
                                       {3, 0x409, 1, "A"},
                                       {3, 0x409, 6, "BC"},
                                       {3, 0x409, 7, "TM"}});
    host.tables["cmap"] = Words(0, 4, 0, 3, 0, 36, 3, 1, 0, 36, 3, 2, 9, 0, 3, 10, 0, 46, // the third lies outside
                                6, 10, 0, 0, 0,                                           // format 6
                                12, 0, 0, 99, 0, 0, 0, 0);                                // claims too much

    TestFont subset = Embedded(host);
    // The glyph names behind the first 32 bytes are dropped, which makes this version 3.
    EXPECT_EQ(subset.tables["post"], Words(3, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9));
    EXPECT_EQ(subset.tables["name"], NameTableOf({{3, 0x409, 1, "A"}, {3, 0x409, 6, "BC"}}));
    // Two subtables remain, so their data moves up to 4 + 2 * 8 = 20. The claimed length of 99 is
    // cut to the 16 bytes there are.
    EXPECT_EQ(subset.tables["cmap"], Words(0, 2, 3, 1, 0, 20, 3, 10, 0, 30, 6, 10, 0, 0, 0, 12, 0, 0, 16, 0, 0, 0, 0));
}

TEST(CFontFile, CanEmbedAWholeFont)
{
    TestFont host(FontFile::ShortLoca);
    const TestFont whole = Embedded(host, {40}, false);
    // The loop below would also pass if there were no tables.
    EXPECT_TRUE(whole.tables.contains("glyf"));
    for (const auto& table : whole.tables)
        EXPECT_TRUE(table.second == host.tables[table.first]) << table.first;
}

TEST(CFontFile, EmbedsCffAsOpenType)
{
    TestFont host(FontFile::Cff);
    Document document;
    UsedFont used(document, host);
    used.Use(u"a");
    used.Write();
    const std::string objects = document.Take();
    for (const char* pszEntry : {"<</Subtype/CIDFontType0/FontDescriptor", "/FontFile3 7 0 R", "/Subtype/OpenType>>"})
        EXPECT_NE(objects.find(pszEntry), std::string::npos) << pszEntry;

    const std::string program = InflatedStream(objects, 7);
    EXPECT_EQ(program.substr(0, 12), AsText(Words(0x4F54, 0x544F, 9, 128, 3, 16)));
    for (const auto& table : TestFont(AsBytes(program)).tables)
        EXPECT_TRUE(table.second == host.tables[table.first]) << table.first;
}

// Meant for the sanitizers, too.
TEST(CFontFile, SurvivesAnyDamagedByte)
{
    TestFont sound = TinyFont();
    sound.tables["cmap"] = Words(0, 1, 3, 10, 0, 12, 12, 0, 0, 28, 0, 0, 0, 1, 1, 0xF600, 1, 0xF601, 0, 1);
    sound.tables["loca"] = Words(0, 1);
    sound.tables["CFF "] = CidKeyedCff(2);
    for (const auto& [tag, table] : sound.tables) {
        // An even i sets byte i / 2 to 0xFF and an odd one cuts the table to i / 2 bytes: 6
        // changes byte 3, and 7 leaves three bytes.
        for (size_t i = 0; i < 2 * table.size(); ++i) {
            TestFont host = sound;
            host.description.flags.bTrueType = tag != "CFF ";
            if (i % 2)
                host.tables[tag].resize(i / 2);
            else
                host.tables[tag][i / 2] = 0xFF;

            Document document;
            UsedFont used(document, host);
            used.Use(u"\uFFFDb", {1, 299});
            used.Write();
            ASSERT_FALSE(document.writer.HasFailed());
            // Damage may turn the font into a simple one, but a composite font must have its
            // program embedded and a simple one must not.
            ASSERT_EQ(used.font.IsComposite(), used.font.GetFontFileNumber() != 0) << tag << i;
        }
    }
}

TEST(CObjTtf, FindsTheFirstOfTwoBlocks)
{
    CObjTtf ttf;
    ttf.AddTable(TtfTag::Cvt, {0, 1, 0, 0, 0xFF});
    ttf.AddTable(TtfTag::Cvt, {2});
    EXPECT_EQ(ttf.GetTable(TtfTag::Cvt).size(), 5U);
    // The lone last byte is taken as 0xFF000000 and added to 0x00010000.
    EXPECT_EQ(ttf.GetTableByIndex(0)->CalcChecksum(), 0xFF010000U);
    EXPECT_EQ(ttf.GetTableByIndex(2), nullptr);
}

} // namespace
} // namespace dodezo::test
