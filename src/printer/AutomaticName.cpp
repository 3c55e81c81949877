#include "printer/AutomaticName.h"

#include "base/Table.h"
#include "base/Text.h"
#include "host/FixedText.h"
#include "host/Naming.h"
#include "platform/File.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr std::u16string_view DefaultName = u"QvPdf";
constexpr std::u16string_view Extension = u".pdf";

bool IsUnfit(char16_t ch)
{
    return ch < u' ' || ch == 0x7F || IsReservedInFileNames(ch);
}

std::u16string NameFromTitle(std::u16string_view title)
{
    title = WithoutApplicationName(title);
    std::u16string name(title.substr(0, title.rfind(u'.')));
    std::replace_if(name.begin(), name.end(), IsUnfit, u'_');
    return name;
}

// Windows takes these for devices in any folder, and whatever follows a dot.
bool NamesDevice(std::u16string_view fileName)
{
    std::u16string stem = ToLower(fileName.substr(0, fileName.find(u'.')));
    stem.erase(stem.find_last_not_of(u' ') + 1);
    if (stem.size() == 4 && (stem.starts_with(u"com") || stem.starts_with(u"lpt")))
        return Contains(u"0123456789\u00B9\u00B2\u00B3", stem.substr(3));
    return IsOneOf<std::u16string_view>(stem, u"con", u"prn", u"aux", u"nul", u"conin$", u"conout$");
}

std::u16string_view TitleThatFits(std::u16string_view name, std::u16string_view ending, size_t nMostUnits)
{
    name = CutText(name, nMostUnits - std::min(nMostUnits, ending.size()));
    while (!name.empty() && !platform::FitsFileName(std::u16string(name).append(ending)))
        name = CutText(name, name.size() - 1);
    return name;
}

std::u16string FileName(std::u16string_view name, std::u16string_view stamp, size_t nMostUnits)
{
    const std::u16string ending = std::u16string(stamp).append(Extension);
    const std::u16string_view title = TitleThatFits(name, ending, nMostUnits);
    if (!title.empty())
        return std::u16string(title) + ending;

    // Without a title the stamp makes room for the default name, which is cut last. Where not even a letter of it
    // fits, the name stays too long and the save fails, rather than write a file that has no name.
    const std::u16string untitled = std::u16string(DefaultName).append(stamp);
    const std::u16string_view cut = CutText(untitled, nMostUnits - std::min(nMostUnits, Extension.size()));
    return std::u16string(cut.empty() ? untitled : cut).append(Extension);
}

} // namespace

std::u16string AutomaticName(std::u16string_view folder, std::u16string_view title, std::u16string_view stamp)
{
    const size_t nRoom = MaxPath - 1 - std::min(MaxPath - 1, folder.size());
    const std::u16string name = NameFromTitle(title);

    std::u16string fileName = FileName(name, stamp, nRoom);
    if (NamesDevice(fileName))
        fileName = FileName(u'_' + name, stamp, nRoom);
    return std::u16string(folder) + fileName;
}

} // namespace dodezo
