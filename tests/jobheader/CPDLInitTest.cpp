#include "jobheader/Job.h"
#include "jobheader/TextGuard.h"

namespace dodezo::test {
namespace {

// A font that consists of a "maxp" table.
struct CountedFont final : CApiObjFont, CApiFontData {
    FontDescription description = FontDescription();
    Bytes maxp = {0, 1, 0, 0, 300 / 256, 300 % 256};

    FontDescription* GetDescription() override { return &description; }
    CApiFontData* GetFontData() override { return this; }
    uint32_t GetGlyphData(uint16_t, void*) override { return 0; }
    uint32_t GetOutlineBufferSize(const char16_t*, int32_t, uint32_t) override { return 0; }
    uint32_t GetGlyphOutline(char16_t, void*, uint32_t, GlyphMetrics*, uint32_t) override { return 0; }
    uint32_t GetFontTable(uint32_t dwTag, uint32_t, void* pBuffer, uint32_t dwSize) override
    {
        return AsText(BytesOf(dwTag)) == "maxp" && printhost::HandOutValue(&maxp, pBuffer, &dwSize) ? dwSize : 0;
    }

    bool Lacks(char16_t code)
    {
        auto record = TextRecord();
        record.pFont = this;
        record.pCodes = &code;
        record.nCharacters = 1;
        return CPDLInit::HasOutOfRangeGlyph(record);
    }
};

TEST(CPDLInit, FindsGlyphsThatAFontCannotShow)
{
    CountedFont font;
    font.description.bCharSet = 128;
    EXPECT_TRUE(font.Lacks(0xE757));
    EXPECT_FALSE(font.Lacks(0xE758));

    font.description.flags.bGlyphIndices = 1;
    EXPECT_TRUE(font.Lacks(300));
    EXPECT_FALSE(font.Lacks(299));
    font.maxp.pop_back();
    EXPECT_FALSE(font.Lacks(300));
}

TEST(CPDLInit, ReadsDigitsInEitherForm)
{
    EXPECT_EQ(CPDLInit::DigitValuesToText(Bytes{0, '7', 'x', 3}), "07");
}

TEST(TextGuard, LetsNothingEndTheValue)
{
    const std::string_view hostile = "a b\"\r\n@PJL;\x1B\x95\x5C";
    EXPECT_EQ(Guard(hostile), "a b@PJL;\x95\x5C");
    EXPECT_EQ(Guard(hostile, ValuePlace::Escaped), "a b\"@PJL;\x95\x5C");
    EXPECT_EQ(Guard(hostile, ValuePlace::Bare), "ab@PJL;\x95\x5C");
    EXPECT_EQ(Guard(hostile, ValuePlace::CommentField), "a b@PJL\x95\x5C");
}

} // namespace
} // namespace dodezo::test
