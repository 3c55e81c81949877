/*
 * Checks how a font that was recorded before is found again, and which codes are kept for it.
 * SystemFont and DeviceFont are the two base descriptions. IsSame records one description and asks
 * whether another matches it, by hash and by content. The last tests mark codes and give out
 * download codes.
 */
#include "pdf/font/CFontInPrinter.h"

#include <gmock/gmock.h>
#include <limits>

namespace dodezo::test {
namespace {

using testing::ElementsAre;

FontDescription SystemFont()
{
    FontDescription font{};
    font.pszFirstName = u"Sans";
    font.pszSecondName = u"Bold";
    font.fHeight = 0.5F;
    return font;
}

FontDescription DeviceFont()
{
    FontDescription font = SystemFont();
    font.flags.bDeviceFont = true;
    font.dwDeviceFont = 7;
    return font;
}

bool IsSame(const FontDescription& known, const FontDescription& font)
{
    CFontInPrinter record(CFontInPrinter::Hash(known));
    record.SetFontInfo(known);
    return record.Matches(CFontInPrinter::Hash(font), font);
}

TEST(CFontInPrinter, HashesNamesOrDeviceNumbers)
{
    // The characters enter in pairs, the first in the low half: "Sa" is 0x00610053. Of "Bold" only
    // "Bo" counts, shifted left by 8 bits.
    EXPECT_EQ(CFontInPrinter::Hash(SystemFont()), 0x00610053 ^ 0x0073006E ^ 0x6F004200 ^ (4 * 1365 + 286327841U));
    EXPECT_EQ(CFontInPrinter::Hash(DeviceFont()), 7 ^ 300 ^ 286327841U);

    FontDescription sized = DeviceFont();
    sized.flags.bSizeDependent = sized.flags.bGlyphIndices = sized.flags.bBold = sized.flags.bItalic = true;
    EXPECT_EQ(CFontInPrinter::Hash(sized), 1 ^ 300 ^ (192 * 1365 + 286327841U));
}

TEST(CFontInPrinter, TellsFontsApart)
{
    // A system font goes by names, variant, stretch and style, a device font by height, escapement
    // and device number. The last two flags tell both kinds apart, and the character set neither.
    const struct {
        void (*change)(FontDescription&);
        bool bSameSystemFont;
        bool bSameDeviceFont;
    } cases[] = {
        {[](FontDescription& font) { font.bCharSet = 2; }, true, true},
        {[](FontDescription& font) { font.fHeight = 2; }, true, false},
        {[](FontDescription& font) { font.nEscapement = 900; }, true, false},
        {[](FontDescription& font) { font.dwDeviceFont = 8; }, true, false},
        {[](FontDescription& font) { font.pszSecondName = u"Book"; }, false, true},
        {[](FontDescription& font) { font.pszFirstName = nullptr; }, false, true},
        {[](FontDescription& font) { font.dwVariant = 1; }, false, true},
        {[](FontDescription& font) { font.afStretch[1] = std::numeric_limits<float>::quiet_NaN(); }, false, true},
        {[](FontDescription& font) { font.flags.bBold = true; }, false, true},
        {[](FontDescription& font) { font.flags.bItalic = true; }, false, true},
        {[](FontDescription& font) { font.flags.bItalicFace = true; }, false, true},
        {[](FontDescription& font) { font.flags.bSingleByte = true; }, false, false},
        {[](FontDescription& font) { font.flags.bGlyphIndices = true; }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (const FontDescription& known : {SystemFont(), DeviceFont()}) {
            FontDescription changed = known;
            c.change(changed);
            // "Book" and "Bold" share the two characters that are hashed, so the names themselves
            // must be compared as well.
            EXPECT_EQ(IsSame(known, changed), known.flags.bDeviceFont ? c.bSameDeviceFont : c.bSameSystemFont);
            // NaN is unequal to itself, so a stretch compared with == would not be found again.
            EXPECT_TRUE(IsSame(changed, changed)) << "every font is found again";
        }
    }
}

TEST(CFontInPrinter, KeepsTheCodesInUse)
{
    CFontInPrinter record;
    for (const uint16_t wCode : {0xFFFF, 0x0102, 0x0001, 0x0102})
        record.MarkCode(wCode, 3);
    // The codes come in ascending order, and 0x0102 only once.
    EXPECT_THAT(record.GetMarkedCodes(), ElementsAre(0x0001, 0x0102, 0xFFFF));
    EXPECT_FALSE(record.IsCodeMarked(0x0101));
    EXPECT_EQ(record.GetMemorySize(), 12U);

    CFontInPrinter device;
    device.SetFontInfo(DeviceFont());
    device.MarkCode(1, 3);
    // For a device font no codes are recorded, yet 2, which was not marked, counts as marked.
    EXPECT_TRUE(device.IsCodeMarked(2));
    EXPECT_TRUE(device.GetMarkedCodes().empty());
}

TEST(CFontInPrinter, GivesOutDownloadCodesWithoutAZeroByte)
{
    CFontInPrinter record;
    for (uint16_t wCode = 1; wCode <= 255; ++wCode)
        ASSERT_EQ(record.AllocDownloadCode(wCode + 0x4000, 1), wCode);
    // After 255 comes 0x0101, since the low byte of 0x0100 is zero.
    EXPECT_EQ(record.AllocDownloadCode('A', 1), 0x0101);
    // Storing returns the code given out last instead of taking a new one.
    EXPECT_EQ(record.StoreDownloadCode('B', 1), 0x0101);
    EXPECT_EQ(record.GetDownloadCode(0x4002), 2);
    // 0 means that the character has no code.
    EXPECT_EQ(record.GetDownloadCode(0xFFFF), 0);
}

} // namespace
} // namespace dodezo::test
