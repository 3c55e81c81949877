/*
 * Checks the text that ReAllocBuffer makes of numbers, strings and hex tokens, and how it grows,
 * copies out and releases its memory. A table fixes the edge cases of the two float forms, and a
 * loop over generated values compares them with printf-style formatting.
 */
#include "base/Format.h"
#include "writer/ReAllocBuffer.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace dodezo::test {
namespace {

template <class... Tokens>
std::string TextOf(const Tokens&... tokens)
{
    ReAllocBuffer buffer;
    buffer.Append(tokens...);
    return std::string(AsText(buffer.View()));
}

TEST(Tokens, NumbersTakeTheirTwoForms)
{
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Compact cuts to thousandths and drops trailing zeros; Plain rounds to two decimals and keeps
    // them, except for 0 and 1. Huge values are held at 2000000000 either way. Times 1000 in
    // single precision, that becomes 1999999991808, the float nearest to 2e12, hence the odd
    // compact limit.
    const struct {
        float value;
        const char* pszCompact;
        const char* pszPlain;
    } cases[] = {
        {0, "0", "0"},
        {-0.0F, "0", "0"},
        {1, "1", "1"},
        {-1, "-1", "-1.00"},
        {1000, "1000", "1000.00"},
        {0.05F, "0.05", "0.05"},
        {0.007F, "0.007", "0.01"},
        {-0.5F, "-0.5", "-0.50"},
        {0.125F, "0.125", "0.12"},
        {12.3456F, "12.345", "12.35"},
        {0.251F, "0.25", "0.25"}, // the product with 1000 falls just short in single precision
        {1.004F, "1.003", "1.00"},
        {0.999F, "0.999", "1.00"},
        {-0.0004F, "0", "-0.00"},
        {-4194304, "-4194304", "-4194304.00"}, // more thousandths than 32 bits hold
        {3e38F, "1999999991.808", "2000000000.00"},
        {-Infinity, "-1999999991.808", "-2000000000.00"},
        {std::numeric_limits<float>::quiet_NaN(), "0", "0"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(TextOf(Compact{row.value}), row.pszCompact);
        EXPECT_EQ(TextOf(Plain{row.value}), row.pszPlain);
    }
}

TEST(Tokens, NumbersAgreeWithTheLibrarysFormatting)
{
    for (int i = -11000; i <= 11000; ++i)
        ASSERT_EQ(TextOf(i), std::to_string(i));
    // The smallest signed values have no positive counterpart in their own type. A uint8_t is
    // written as a number, while a char is written as itself.
    EXPECT_EQ(TextOf(INT32_MIN, ' ', UINT32_MAX, ' ', INT64_MIN, ' ', 100000001, ' ', uint8_t{65}),
              "-2147483648 4294967295 -9223372036854775808 100000001 65");

    // Fractions over a power of two, among which are the ties of rounding.
    std::mt19937 random;
    for (int i = 0; i < 50000; ++i) {
        // The shift leaves at most 24 bits with the sign, which a float holds exactly. The
        // generator has its default seed, so each run sees the same values.
        const auto numerator = static_cast<float>(static_cast<int32_t>(random()) >> (8 + i % 19));
        // The size stays within 2^23 / 2^3 = 1048576, so a thousand times the value still fits the
        // int32_t cast below.
        const float value = std::ldexp(numerator, -(3 + i % 13));
        if (value == 0 || value == 1)
            continue;
        ASSERT_EQ(TextOf(Plain{value}), Format("%0.2f", value));

        std::string compact = Format("%0.3f", static_cast<int32_t>(value * 1000) / 1000.0);
        // The decimal point stops the stripping, so 100.000 becomes "100." and keeps its own
        // zeros; the next line takes off the point.
        compact.erase(compact.find_last_not_of('0') + 1);
        ASSERT_EQ(TextOf(Compact{value}), compact.substr(0, compact.size() - compact.ends_with('.')));
    }
}

TEST(Tokens, StringsAreEscapedByteByByte)
{
    using namespace std::literals;
    EXPECT_EQ(TextOf(Literal{"a(b)\\\r\n\0\xFF"sv}), "(a\\(b\\)\\\\\\r\\n\0\xFF)"sv);
    // The high byte of U+5C0F is 0x5C, a backslash, so it has to be escaped after the text has
    // been turned into bytes.
    EXPECT_EQ(TextOf(Literal{TextStringBytes(u"A\u5C0F")}), "(\xFE\xFF\0A\\\\\x0F)"sv);
    EXPECT_EQ(TextOf('<', Hex16{0x0AF9}, '>'), "<0af9>");
}

TEST(ReAllocBuffer, KeepsItsDataAsItGrowsAndHoldsMemoryOnlyForData)
{
    ReAllocBuffer buffer;
    EXPECT_EQ(buffer.Capacity(), 0U);
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        buffer.Append(i, "; ");
        expected += std::to_string(i) + "; ";
    }
    EXPECT_THROW(buffer.Extend(SIZE_MAX - 10), std::bad_alloc);

    Bytes copy(expected.size());
    // A span that is too small receives nothing, but the call still tells the size needed.
    EXPECT_EQ(buffer.CopyOut(std::span(copy).first(10)), expected.size());
    EXPECT_EQ(copy[0], 0);
    buffer.CopyOut(copy);
    EXPECT_TRUE(AsText(copy) == expected);

    buffer.Reset();
    EXPECT_EQ(buffer.Capacity(), 0U);
}

} // namespace
} // namespace dodezo::test
