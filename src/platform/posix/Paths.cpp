#include "platform/posix/Paths.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cstdlib>
#include <locale>

namespace dodezo::platform {
namespace {

constexpr uint32_t Utf8 = 65001;

// Registry names may hold slashes and dots, which must not lead out of the tree.
std::string RegistryName(std::u16string_view name)
{
    std::string result;
    for (const char ch : Encode(name, Utf8).value_or("")) {
        if (ch == '/')
            result += "%2f";
        else if (ch == '.')
            result += "%2e";
        else if (ch == '\\')
            result += '/';
        else
            result += ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    return result;
}

} // namespace

std::string NativePath(std::u16string_view path)
{
    std::string native = Encode(path, Utf8).value_or("");
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::u16string WidePath(std::string_view path)
{
    return Decode(path, Utf8).value_or(u"");
}

bool WriteNativePath(std::u16string_view path, std::span<char> buffer)
{
    const auto& utf8 = std::use_facet<std::codecvt<char16_t, char8_t, std::mbstate_t>>(std::locale::classic());
    auto* pBegin = reinterpret_cast<char8_t*>(buffer.data());
    std::mbstate_t state{};
    const char16_t* pUnread = nullptr;
    char8_t* pEnd = nullptr;
    utf8.out(state, path.begin(), path.end(), pUnread, pBegin, pBegin + buffer.size() - 1, pEnd);
    std::replace(pBegin, pEnd, u8'\\', u8'/');
    *pEnd = 0;
    return pUnread == path.end();
}

std::string RootFolder()
{
    if (const char* pszRoot = std::getenv("DODEZO_ROOT"))
        return pszRoot;
    const char* pszHome = std::getenv("HOME");
    return std::string(pszHome ? pszHome : "") + "/.local/state/dodezo";
}

std::string KeyFolder(Hive hive, std::u16string_view path)
{
    return RootFolder() + (hive == Hive::LocalMachine ? "/registry/hklm/" : "/registry/hkcu/") + RegistryName(path);
}

std::string ValueFile(const std::string& keyFolder, std::u16string_view name)
{
    return keyFolder + '/' + RegistryName(name) + ".value";
}

} // namespace dodezo::platform
