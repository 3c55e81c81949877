/*
 * Tests the base helpers: formatting, cutting and converting text, reading big-endian data,
 * arithmetic that saturates, tracing, replacing files and the object array. Tests that depend on
 * the system's settings create a TestMachine first, set its code page or registry and read back
 * the debug lines that it collected. The file tests work in a scratch folder and inject one
 * failure at a time.
 */
#include "base/CObjArray.h"
#include "base/DriverSettings.h"
#include "base/FileReplacement.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"

#include <cmath>
#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Format, WritesAsPrintfDoes)
{
    EXPECT_EQ(Format("%d %u %4d|%02d %010u", -5, 4294967295U, 24, 7, 15), "-5 4294967295   24|07 0000000015");
    // The width of 3 counts the sign, which leaves room for a single padding zero.
    EXPECT_EQ(Format("%+03d'%+03d", 1, -5), "+01'-05");
    EXPECT_EQ(Format("%04x %02X %x", 0xab, 0xc, -1), "00ab 0C ffffffff");
    // The last argument is an integer under a floating-point conversion. C's printf leaves that
    // undefined; here it is converted and gives 8.00.
    EXPECT_EQ(Format("%0.2f %.2f %f %0.2f", 12.3456, -0.5F, 1.5F, 8), "12.35 -0.50 1.500000 8.00");
    // An inserted text is not searched for conversions, so its %s survives, and a UTF-16 argument
    // comes out as UTF-8.
    EXPECT_EQ(Format("%s%c%s 100%%", "%s", '-', u"\u00E9"), "%s-\xC3\xA9 100%");
    // 309 digits, the point and six decimals make 316, so no fixed buffer of a usual size may cut
    // the result.
    EXPECT_EQ(Format("%f", 1e308).size(), 316U);
}

TEST(Text, IsCutBetweenCharacters)
{
    // In Japanese, 95 5C is one character although 5C alone is a backslash. Four bytes would split
    // the second pair, so three remain; the Western page has no pairs and keeps all four.
    EXPECT_EQ(CutText("a\x95\x5C\x95\x5C", 4, CodePage::Japanese), "a\x95\x5C");
    EXPECT_EQ(CutText("a\x95\x5C\x95\x5C", 4, CodePage::Western), "a\x95\x5C\x95");
    EXPECT_EQ(CutText("\xC3\xA9\xE2\x82\xAC", 4, CodePage::Utf8), "\xC3\xA9");
    // F0 announces four bytes, but x does not continue it. The cut must not step back over a
    // broken sequence.
    EXPECT_EQ(CutText("\xF0xyz", 2, CodePage::Utf8), "\xF0x");
    // The emoji is a surrogate pair, and a limit of two units would keep only its first half.
    EXPECT_EQ(CutText(u"a\U0001F600", 2), u"a");
}

TEST(Text, IsCopiedUnitByUnitOnWesternSystemsUnlessForced)
{
    TestMachine machine;
    // Without force, each unit keeps just its low byte: 4E2D becomes 2D and 20AC becomes AC. The
    // forced conversion below finds the euro sign at 80 instead.
    EXPECT_EQ(CopyString(u"\u00E9\u4E2D\u20AC", ConversionCodePage()), "\xE9\x2D\xAC");
    EXPECT_EQ(CopyString(u"\u20AC", ConversionCodePage(), true), "\x80");
    machine.system.nAnsiCodePage = CodePage::Japanese;
    EXPECT_EQ(CopyString("\x95\x5C", ConversionCodePage()), u"\u8868");
}

TEST(BigEndianReader, ReadsNothingPastTheEnd)
{
    const BigEndianReader reader(AsBytes("\x11\x22\xFF\xFE"));
    EXPECT_EQ(reader.U32(0), ByteSwap32(0xFEFF2211));
    EXPECT_EQ(reader.I16(2), -2);
    // Offset 3 is inside the data, but the second byte of the number is not, so the result is 0
    // and not half a value.
    EXPECT_EQ(reader.U16(3), 0);
    // 2 + SIZE_MAX wraps around to 1, which a plain comparison of the end with the size would
    // accept.
    EXPECT_THAT(reader.Range(2, SIZE_MAX), IsEmpty());
}

TEST(Numbers, RoundAndSaturate)
{
    // 841.92 rounds to 842, and -2.5 below goes away from zero to -3. Division by zero and a
    // result beyond 32 bits both give -1.
    EXPECT_EQ(MulDiv(7016, 72, 600), 842);
    EXPECT_EQ(MulDiv(-5, 1, 2), -3);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(INT32_MAX, 72, 1), -1);
    EXPECT_EQ(Saturate<int32_t>(3e9F), INT32_MAX);
    EXPECT_EQ(Saturate<int32_t>(-1.9), -1);
    EXPECT_EQ(Saturate<uint16_t>(-1.0), 0);
    EXPECT_EQ(Saturate<int32_t>(NAN), 0);
}

TEST(Trace, IsOnOnlyWhenTheSwitchIsOne)
{
    TestMachine machine;
    // The five bytes start with a little-endian 1, yet their length disqualifies them.
    for (const Bytes& value : {NumberValue(0), NumberValue(2), Bytes{1, 0, 0, 0, 0}}) {
        machine.registry.Set(platform::Hive::LocalMachine, DriverKey, u"Debug", value);
        ReadDebugTraceSwitch();
        DebugTrace("unseen");
    }
    machine.SetTrace(true);
    DebugTrace("%d\n", 1);
    DebugTraceW(u"%s\n", u"wide");
    DebugTrace("%s", std::string(600, 'x'));
    // The exact list also proves that the three rounds above traced nothing. Wide lines carry no
    // prefix, and the long text is cut to 500 characters, not counting the prefix.
    EXPECT_THAT(machine.system.debugLines,
                ElementsAre("Wt User  : 1\n", "wide\n", "Wt User  : " + std::string(500, 'x')));
}

TEST(Trace, IndentsScopesAndLeavesThemOnAnException)
{
    TestMachine machine;
    machine.SetTrace(true);
    const auto failingCall = [] {
        const ScopeTrace outer("A::F()");
        const ScopeTrace inner("B::G()");
        throw std::bad_alloc();
    };
    EXPECT_THROW(failingCall(), std::bad_alloc);
    // Unwinding destroys the inner scope first, so the lines for leaving come in reverse order,
    // each with the indent of its entry.
    EXPECT_THAT(machine.system.debugLines,
                ElementsAre("Wt User  : Enter -->> A::F()  \n", "Wt User  : Enter  -->> B::G()  \n",
                            "Wt User  : Leave  <<-- B::G() \n", "Wt User  : Leave <<-- A::F() \n"));
}

TEST(FileReplacement, ReplacesWholeOrNotAtAll)
{
    using enum FaultyFiles::Operation;
    const ScratchFolder folder;
    const std::u16string target = folder.File(u"report.pdf");
    const auto replace = [&] {
        FileReplacement file(target);
        return file.Output().Write(AsBytes("new")) && file.Commit();
    };

    WriteWholeFile(target, "old");
    for (const auto operation : {Open, Write, Close, Replace}) {
        // The faults last for one round, so the replacement after the loop meets none.
        FaultyFiles files;
        files.FailAfter(operation);
        EXPECT_FALSE(replace());
        EXPECT_EQ(ReadWholeFile(target), "old");
        // No temporary file may stay beside the target, whichever step failed.
        EXPECT_THAT(folder.Names(), ElementsAre(u"report.pdf"));
    }
    EXPECT_TRUE(replace());
    EXPECT_EQ(ReadWholeFile(target), "new");
    EXPECT_THAT(folder.Names(), ElementsAre(u"report.pdf"));
}

TEST(CObjArray, KeepsItsElementsInPlace)
{
    CObjArray<std::string> list;
    const std::string* pFirst = &list.Append("first");
    // Each insertion at the front shifts the first string by one place, up to index 100, while its
    // address has to stay valid.
    for (int i = 0; i < 100; ++i)
        list.InsertNew(1, 1, 0);
    EXPECT_EQ(&list.Last(), pFirst);
    // RemoveAt() returns how many entries are left: 101 - 99 = 2.
    EXPECT_EQ(list.RemoveAt(0, 99), 2);
    EXPECT_EQ(&list[1], pFirst);

    // An index beyond the count gives -1, whereas one equal to the count is accepted and removes
    // nothing.
    EXPECT_EQ(list.RemoveAt(3), -1);
    EXPECT_EQ(list.RemoveAt(2), 2);
    EXPECT_TRUE(list.Remove(pFirst));
    // One entry is left here, and a count of 5 is limited to it.
    EXPECT_EQ(list.RemoveAt(list.End, 5), 0);
}

TEST(CObjArray, HoldsElementsArraysAndEmptyEntries)
{
    CObjArray<uint8_t> list;
    list.InsertNew(1, 1);
    const uint8_t* pBlock = list.InsertNew(1, 32);
    // With false as its last argument, the entry exists but has no element, hence the null pointer
    // and the item count of 0 below.
    EXPECT_EQ(list.InsertNew(1, 1, list.End, false), nullptr);
    EXPECT_EQ(Bytes(pBlock, pBlock + 32), Bytes(32));
    EXPECT_THAT((std::array{list.GetItemCount(0), list.GetItemCount(1), list.GetItemCount(2), list.GetItemCount(3)}),
                ElementsAre(1, 32, 0, 0));
}

} // namespace
} // namespace dodezo::test
