#include "printer/AutomaticName.h"

#include "base/Text.h"

#include <gtest/gtest.h>
#include <tuple>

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

TEST(AutomaticName, TheTitleGivesWayBeforeTheStamp)
{
    const std::u16string stamp = u"_123124_235959123";
    const auto fileName = [&](size_t nFolderUnits, std::u16string_view title) {
        const std::u16string folder = std::u16string(nFolderUnits - 1, u'f') + u'\\';
        return ToUtf8(AutomaticName(folder, title, stamp).substr(folder.size()));
    };
    // Up to the last case, the folder and the name come to 259 units at most.
    const std::tuple<size_t, std::u16string, std::string_view> cases[] = {
        {230, std::u16string(999, u'a'), "aaaaaaaa_123124_235959123.pdf"},
        {230, u"1234567\U0001F600", "1234567_123124_235959123.pdf"},
        {238, u"Plan", "QvPdf_123124_2359.pdf"},
        {240, u"Plan", "QvPdf_123124_23.pdf"},
        {240, u"", "QvPdf_123124_23.pdf"},
        {250, u"Plan", "QvPdf.pdf"},
        {253, u"Plan", "Qv.pdf"},
        // No name fits, and none is made up: the save is to fail.
        {256, u"Plan", "QvPdf_123124_235959123.pdf"},
    };
    for (const auto& [nFolderUnits, title, name] : cases)
        EXPECT_EQ(fileName(nFolderUnits, title), name) << nFolderUnits;

    // What is left of a title may be a device's name.
    EXPECT_EQ(ToUtf8(AutomaticName(std::u16string(252, u'f'), u"console", u"").substr(252)), "_co.pdf");
}

} // namespace
} // namespace dodezo::test
