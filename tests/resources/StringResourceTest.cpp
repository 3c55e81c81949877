/*
 * Checks the parser of string resources on texts written out in the tests. Encoded turns each text
 * into bytes, either one per character or as little-endian UTF-16 with its mark, and English915
 * then goes through parsing, section and entry in that order. Most cases run in both encodings and
 * must give the same result.
 */
#include "resources/StringResource.h"

#include "base/Text.h"

#include <gtest/gtest.h>

namespace dodezo {
namespace {

// Exactly as long as the text, so that the sanitizer sees a read beyond it.
Bytes Encoded(std::string_view text, bool bWide)
{
    Bytes data = bWide ? Bytes{0xFF, 0xFE} : Bytes();
    for (const uint8_t byte : AsBytes(text)) {
        data.push_back(byte);
        // A zero byte after each byte gives a unit of the same value, so 0xE9 becomes U+00E9.
        if (bWide)
            data.push_back(0);
    }
    data.shrink_to_fit();
    return data;
}

// A failure at any of the three steps gives nullopt, which differs from an entry that is present
// but empty.
std::optional<std::string> English915(const Bytes& data, size_t nMostUnits = 1000)
{
    const std::optional<StringResource> resource = StringResource::Parse(data);
    const std::optional<size_t> section = resource ? resource->FindSection(9) : std::nullopt;
    const std::optional<std::u16string> text = section ? resource->FindText(*section, 915, nMostUnits) : std::nullopt;
    return text ? std::optional(Narrow(*text)) : std::nullopt;
}

TEST(StringResource, FindsEntriesAlikeInBothEncodings)
{
    // A header must directly follow a line break, while an entry may be indented and have leading
    // zeros. Quoted pieces on following lines are joined. A number counts neither inside a quoted
    // text nor behind other characters, and the search ends at the next header.
    const struct {
        std::string_view resource;
        std::optional<std::string> text;
    } cases[] = {
        {"\n[0009]\n915 \"OK\"\n", "OK"},
        {"//\r[0009] ignored\r\n \t00915, anything \"caf\xE9\x80\"\r\n", "caf\xE9\x80"},
        {"\n[0009]\n915 \"one \" \r\n\t\"two\nlines\"\n916 \"no\"\n", "one two\nlines"},
        {"\n[0009]\n915 \"\"\n", ""},
        {"\n[0007]\n915 \"de\"\n[0009]\n915 \"en\"\n", "en"},
        {"\n[0009]\n10915 \"a\"\n9150 \"b\"\n// 915 \"c\"\n1 \"d\n915 \"\n915 \"right\"\n", "right"},
        {"\n[0009]\n916 \"a\"\n[0007]\n915 \"of another section\"\n", std::nullopt},
        {"\n[0009]\n915 no text\n", std::nullopt},
        {"[0009]\n915 \"no line break before the header\"\n", std::nullopt},
        {"\n [0009]\n915 \"indented header\"\n", std::nullopt},
    };
    for (const auto& [resource, text] : cases) {
        for (const bool bWide : {false, true})
            EXPECT_EQ(English915(Encoded(resource, bWide)), text) << resource << bWide;
    }
}

TEST(StringResource, RefusesUpperCaseHeadersAndBigEndianText)
{
    const Bytes data = Encoded("\n[000C]\n[000d]\n", false);
    // Headers are compared in lower case, so 0x0C looks for [000c].
    EXPECT_FALSE(StringResource::Parse(data)->FindSection(0x0C));
    EXPECT_TRUE(StringResource::Parse(data)->FindSection(0x0D));
    EXPECT_FALSE(StringResource::Parse(Encoded("\xFE\xFF\n[0009]\n", false)));
}

TEST(StringResource, CutsLongTexts)
{
    const Bytes data = Encoded("\n[0009]\n915 \"" + std::string(500, 'x') + "\"\n", false);
    // 400 units are the limit even though the caller allows 1000; a smaller limit of the caller
    // still holds.
    EXPECT_EQ(English915(data), std::string(400, 'x'));
    EXPECT_EQ(English915(data, 3), "xxx");
}

TEST(StringResource, StaysInsideAResourceThatEndsAnywhere)
{
    for (const bool bWide : {false, true}) {
        const Bytes whole = Encoded("\n[0009]\n0915 \"ab\"  \n \"cd\"  \n", bWide);
        // Tries each shorter length from 0 on; in the wide form, odd lengths cut a unit in half. A
        // partial text is fine, but a wrong one is not.
        for (auto end = whole.begin(); end != whole.end(); ++end) {
            const Bytes head(whole.begin(), end);
            EXPECT_TRUE(std::string_view("abcd").starts_with(English915(head).value_or(""))) << head.size();
        }
        // A section position far outside the resource must find nothing, although adding to it
        // would wrap around.
        EXPECT_FALSE(StringResource::Parse(whole)->FindText(SIZE_MAX, 915, 10));
    }
}

} // namespace
} // namespace dodezo
