#include "ui/FolderPath.h"

#include "base/Text.h"
#include "platform/File.h"
#include "platform/Shell.h"

#include <optional>

namespace dodezo {
namespace {

constexpr char16_t Backslash = u'\\';
constexpr std::u16string_view NetworkPrefix = uR"(\\)";
constexpr size_t None = std::u16string_view::npos;

// The share or the drive, or the whole path if it has neither. Nothing for a network path that names no share.
std::optional<std::u16string_view> RootOf(std::u16string_view folder)
{
    if (!folder.starts_with(NetworkPrefix)) {
        const size_t colon = folder.find(u':');
        return colon == None ? folder : folder.substr(0, colon + 1);
    }
    const size_t server = folder.find_first_not_of(Backslash);
    const size_t share = folder.find_first_not_of(Backslash, folder.find(Backslash, server));
    if (share == None)
        return std::nullopt;
    return folder.substr(0, folder.find(Backslash, share));
}

bool IsReachable(std::optional<std::u16string_view> root)
{
    using namespace platform;
    return root && FileSystem::Get().Kind(WithClosingBackslash(std::u16string(*root))) == FileKind::Folder;
}

// Such a path would lead to another place in every application that prints.
bool IsRelative(std::u16string_view folder)
{
    return !folder.starts_with(Backslash) && !Contains(folder, u":\\");
}

} // namespace

std::u16string NormalizeFolder(std::u16string_view typed)
{
    std::u16string folder;
    for (size_t i = 0; i < typed.size(); ++i) {
        if (i > 0 && typed.substr(i).starts_with(uR"(\\)"))
            continue;
        while (typed[i] == Backslash && folder.ends_with(u' '))
            folder.pop_back();
        folder += typed[i];
    }
    folder = WithClosingBackslash(std::move(folder));
    if (folder.size() > 2 && folder[1] == u':' && folder[2] != Backslash)
        folder.insert(2, 1, Backslash);
    return folder;
}

std::u16string WithClosingBackslash(std::u16string folder)
{
    if (!folder.empty() && !folder.ends_with(Backslash))
        folder += Backslash;
    return folder;
}

// The wide text is cut, so that the characters which the code page lacks survive.
std::u16string_view CutFolder(std::u16string_view folder, size_t nMostBytes, uint32_t nCodePage)
{
    while (CopyString(folder, nCodePage).size() > nMostBytes)
        folder = CutText(folder, folder.size() - 1);
    return folder;
}

FolderVerdict ValidateFolder(const std::u16string& folder)
{
    if (folder.empty())
        return FolderVerdict::Missing;
    if (folder == u"\\")
        return FolderVerdict::Invalid;
    if (!IsReachable(RootOf(folder)))
        return FolderVerdict::Unreachable;
    if (Contains(folder, u"/") || IsRelative(folder))
        return FolderVerdict::Invalid;

    platform::Shell& shell = platform::Shell::Get();
    return shell.CanListFolder(folder) || shell.CreateFolder(folder) ? FolderVerdict::Valid : FolderVerdict::Invalid;
}

} // namespace dodezo
