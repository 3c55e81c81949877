/*
 * Checks how the printer base class caches downloaded records, picks character codes and reshapes
 * one-bit bitmaps. A small derived printer gives fixed answers and counts downloads, so what the
 * record tests see comes from the cache's own bookkeeping. Store builds a complete record in one
 * step, and the indexes and memory checked afterwards depend on the order of the stores before
 * them.
 */
#include "printer/CBasePrinter.h"
#include "printer/MonoBitmap.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::ElementsAre;
using enum CBasePrinter::RecordResult;

// A printer for which two records are the same when their blocks are.
class RecordPrinter final : public CBasePrinter {
public:
    using CBasePrinter::GetMemoryInUse;
    int nDownloads = 0;

    RecordResult Store(uint16_t wKey, uint32_t content)
    {
        BeginRecordWithData({wKey, {}}, AsBytes("own"));
        AddRecordBlock({{}, sizeof content}, BytesOf(content));
        return EndRecord();
    }

    bool IsSameRecord(const CRecordInPrinter& a, const CRecordInPrinter& b) override { return a.blocks == b.blocks; }
    // One hash for all records makes them collide, so that IsSameRecord has to tell them apart.
    uint32_t HashRecord(const CRecordInPrinter&) override { return 0; }
    uint32_t DownloadRecord(const CRecordInPrinter&) override { return ++nDownloads; }
    bool IsSameFont(const CFontInPrinter&, uint32_t, CApiObjFont&) override { return false; }
    uint32_t ReleaseFont(CFontInPrinter&) override { return 1; }
    uint32_t HashFont(CApiObjFont&) override { return 0; }
};

// 33 bytes, of which 3 are the text "own" and 4 the content of the block.
constexpr uint32_t RecordSize = 14 + 3 + 12 + 4;

TEST(RecordCache, AnEqualRecordHandsItsKeyToTheStoredOne)
{
    RecordPrinter printer;
    EXPECT_EQ(printer.Store(1, 100), Stored);
    EXPECT_EQ(printer.Store(2, 200), Stored);
    EXPECT_EQ(printer.Store(3, 100), Known);

    // The third record equals the first, so the stored one changes its key from 1 to 3 without a
    // download, and key 1 no longer finds anything.
    EXPECT_EQ(printer.GetRecordIndex(3), 1);
    EXPECT_EQ(printer.GetRecordIndex(1), CBasePrinter::NoRecord);
    EXPECT_EQ(printer.nDownloads, 2);
    EXPECT_EQ(printer.GetMemoryInUse(), 2 * RecordSize);
    EXPECT_EQ(printer.EndRecord(), Failed);
}

TEST(RecordCache, AFullCacheOverwritesTheRecordUsedLeastRecently)
{
    RecordPrinter printer;
    for (uint16_t key = 1; key <= 300; ++key)
        printer.Store(key, key);
    // Using record 1 again leaves record 2 as the one unused for longest.
    printer.Store(1, 1);

    EXPECT_EQ(printer.Store(301, 301), Stored);
    // The index belongs to the overwritten place: it is 2, although 300 downloads came before this
    // one.
    EXPECT_EQ(printer.GetRecordIndex(301), 2);
    EXPECT_FALSE(printer.FindRecordInPrinter(2));
    EXPECT_EQ(printer.GetMemoryInUse(), 300 * RecordSize);

    printer.BeginRecord({302, {}});
    EXPECT_TRUE(printer.DeleteAllRecords());
    EXPECT_EQ(printer.GetMemoryInUse(), 0U);
    EXPECT_FALSE(printer.DeleteAllRecords());
}

TEST(CharacterCodes, FollowTheKindOfFont)
{
    const auto encode = [](char16_t character, bool bGlyphIndices, bool bDeviceFont, uint8_t bCharSet = 0) {
        auto description = FontDescription();
        description.flags.bGlyphIndices = bGlyphIndices;
        description.flags.bDeviceFont = bDeviceFont;
        description.bCharSet = bCharSet;
        CFontInPrinter record;
        record.SetFontInfo(description);
        record.AllocDownloadCode(character, 1);
        return CBasePrinter::EncodeCharCode(record, character);
    };
    // A glyph index becomes 0x80 + index / 224 and 0x20 + index % 224, so 65 gives 0x80 0x61.
    EXPECT_EQ(encode(0x41, true, false), "\x80\x61");
    EXPECT_EQ(encode(224, true, false), "\x81\x20");
    // Here index / 224 is 128, which added to 0x80 would no longer fit into a byte; the expected
    // lead byte is 0x90.
    EXPECT_EQ(encode(128 * 224, true, false), "\x90\x20");
    EXPECT_EQ(encode(0x41, false, false), "\x80\x21");
    EXPECT_EQ(encode(0x8868, false, true, 128), "\x95\x5C");
    // The letter's code in code page 866; in 1251 it would be 0xC0.
    EXPECT_EQ(encode(0x0410, false, true, 204), "\x80");
    EXPECT_EQ(encode(0xF0B7, false, true, 2), "\xB7");
}

TEST(MonoBitmap, IsStretchedAndTurned)
{
    const Bytes corner = {0b1000'0000, 0b1100'0000}; // 3 by 2
    Bytes target(8, 0xFF);
    EXPECT_EQ(StretchMonoBitmap(corner, {3, 2}, {}, {6, 4, 2}), 8U);
    StretchMonoBitmap(corner, {3, 2}, target, {6, 4, 2});
    // Each pixel doubles both ways, so 100 becomes 110000. Rows are padded to two bytes, and the
    // padding must overwrite the 0xFF.
    EXPECT_THAT(target, ElementsAre(0xC0, 0, 0xC0, 0, 0xF0, 0, 0xF0, 0));

    target.resize(3);
    RotateMonoBitmap(corner, 3, 2, target, 1);
    // The right column becomes the first row: 00, 01, 11. With -1 the left column comes first.
    EXPECT_THAT(target, ElementsAre(0x00, 0x40, 0xC0));
    RotateMonoBitmap(corner, 3, 2, target, -1);
    EXPECT_THAT(target, ElementsAre(0xC0, 0x80, 0x00));
}

} // namespace
} // namespace dodezo::test
