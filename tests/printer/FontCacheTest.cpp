#include "printer/CBasePrinter.h"

#include "base/Format.h"
#include "base/Text.h"
#include "support/TestFont.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::ElementsAre;

class FontCache : public testing::Test, public CBasePrinter {
protected:
    bool IsSameFont(const CFontInPrinter& record, uint32_t dwKey, CApiObjFont& font) override
    {
        ++nComparisons;
        return record.Matches(dwKey, *font.GetDescription());
    }

    uint32_t ReleaseFont(CFontInPrinter& record) override
    {
        released.push_back(record.GetSequenceNumber());
        return 1;
    }

    uint32_t HashFont(CApiObjFont& font) override { return CFontInPrinter::Hash(*font.GetDescription()); }
    bool IsSameRecord(const CRecordInPrinter&, const CRecordInPrinter&) override { return false; }
    uint32_t HashRecord(const CRecordInPrinter&) override { return 0; }
    uint32_t DownloadRecord(const CRecordInPrinter&) override { return 0; }

    // All of these fonts have the same key.
    CFontInPrinter& Font(int nFont, bool bNoEviction = true)
    {
        host.name = Widen(Format("Font %04d Sans", nFont));
        return *GetFontInPrinter(&host, bNoEviction);
    }

    TestFont host;
    int nComparisons = 0;
    std::vector<uint32_t> released;
};

TEST_F(FontCache, FindsAFontWithoutSearching)
{
    for (uint32_t i = 0; i < 2000; ++i)
        ASSERT_EQ(Font(i % 1000).GetSequenceNumber(), i % 1000);
    EXPECT_LE(nComparisons, 2 * 2000);
    EXPECT_TRUE(released.empty());

    host.description.bCharSet = 128;
    EXPECT_EQ(Font(5).GetDescription().bCharSet, 128) << "a record follows the latest description";
    EXPECT_EQ(GetFontInPrinter(nullptr, true), nullptr);
}

TEST_F(FontCache, EvictsTheLeastRecentlyUsedFontThatTakesMemory)
{
    for (int i = 0; i < 5; ++i)
        Font(i).MarkCode(1, i == 1 ? 0 : 10);
    SetDownloadingFont(&Font(4));
    EXPECT_FALSE(SelectFontInPrinter(Font(3)));
    EXPECT_TRUE(SelectFontInPrinter(Font(3)));
    Font(0);

    while (FreeFontInPrinter()) {
    }
    EXPECT_THAT(released, ElementsAre(2, 0, 3)) << "the current font goes last";
    EXPECT_EQ(Font(0).GetSequenceNumber(), 5U);
}

TEST_F(FontCache, MakesRoomForANewFontOnlyWhenAllowed)
{
    for (int i = 0; i < 257; ++i)
        Font(i, false).MarkCode(1, 1);
    EXPECT_TRUE(released.empty());
    Font(257, false);
    Font(258, true);
    EXPECT_THAT(released, ElementsAre(0));
}

TEST_F(FontCache, KeepsWithinItsBudget)
{
    EXPECT_FALSE(AddFontMemory(1));
    for (int i = 0; i < 3; ++i) {
        SetDownloadingFont(&Font(i));
        EXPECT_TRUE(AddFontMemory(600'000));
    }
    ReserveFontMemory(180'000);
    EXPECT_TRUE(released.empty());
    ReserveFontMemory(180'001);
    EXPECT_THAT(released, ElementsAre(0));

    Font(1).MarkCode(1, 1); // never charged, so it must not be refunded below zero
    EXPECT_TRUE(ClearFontsInPrinter(true));
    EXPECT_THAT(released, ElementsAre(0, 1, 2));
    EXPECT_EQ(GetMemoryInUse(), 0U);
    EXPECT_FALSE(ClearFontsInPrinter(true));
    EXPECT_EQ(Font(1).GetSequenceNumber(), 3U);
}

TEST_F(FontCache, CountsTheCodesThatAreNew)
{
    const uint16_t codes[] = {0, 5, 6, 6, 7};
    Font(0).MarkCode(5, 1);
    EXPECT_EQ(CountNewCodes(&host, codes), 2U);

    host.description.flags.bGlyphIndices = true;
    EXPECT_EQ(CountNewCodes(&host, codes), 4U);

    host.description.flags.bDeviceFont = true;
    EXPECT_EQ(CountNewCodes(&host, codes), 0U);
    EXPECT_TRUE(Font(0).IsDownloaded());
}

} // namespace
} // namespace dodezo::test
