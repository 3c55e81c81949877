#include "printer/AutomaticName.h"

#include "base/Text.h"

#include <gtest/gtest.h>

namespace dodezo::test {
namespace {

TEST(AutomaticName, MakesAHarmlessNameOfAnyTitle)
{
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"Microsoft Word - Report.final.docx", "Report.final"},
        {u"Microsoft Excel - Book1.xlsx", "Microsoft Excel - Book1"},
        {u"a/b:c*d?.txt", "a_b_c_d_"},
        {u"..\\..\\<a>|\"b\".x", ".._..__a___b_"},
        {u"two\r\nlines\x7F", "two__lines_"},
        {u"", "QvPdf"},
        {u".profile", "QvPdf"},
        {u"Microsoft PowerPoint - ", "QvPdf"},
        {u"Nul", "_Nul"},
        {u"com1 .old.txt", "_com1 .old"},
        {u"COM10", "COM10"},
        {u"console", "console"},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(ToUtf8(AutomaticName(u"C:\\Out\\", title, u"")), "C:\\Out\\" + std::string(name) + ".pdf");
    EXPECT_EQ(ToUtf8(AutomaticName(u"", u"aux", u"_1")), "aux_1.pdf");
}

TEST(AutomaticName, OnlyTheTitleGivesWay)
{
    const std::u16string folder = std::u16string(229, u'f') + u'\\';
    const std::u16string stamp = u"_123124_235959123";
    const auto fileName = [&](std::u16string_view title) {
        return ToUtf8(AutomaticName(folder, title, stamp).substr(folder.size()));
    };
    EXPECT_EQ(fileName(std::u16string(999, u'a')), "aaaaaaaa_123124_235959123.pdf");
    EXPECT_EQ(fileName(u"1234567\U0001F600"), "1234567_123124_235959123.pdf");

    // What is left of a title may be a device's name.
    EXPECT_EQ(ToUtf8(AutomaticName(std::u16string(252, u'f'), u"console", u"").substr(252)), "_co.pdf");
}

} // namespace
} // namespace dodezo::test
