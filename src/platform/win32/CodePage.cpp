#include "platform/CodePage.h"

#include "platform/win32/Win32.h"

#include <climits>

namespace dodezo::platform {
namespace {

// Both system calls are asked twice: for the size, then for the text.
template <class Text, class Call>
std::optional<Text> Convert(size_t nSourceLength, Call call)
{
    if (nSourceLength == 0)
        return Text();
    const int length = nSourceLength <= INT_MAX ? call(nullptr, 0) : 0;
    if (length <= 0)
        return std::nullopt;
    Text result(static_cast<size_t>(length), 0);
    call(result.data(), length);
    return result;
}

} // namespace

std::optional<std::string> Encode(std::u16string_view text, uint32_t nCodePage)
{
    return Convert<std::string>(text.size(), [&](char* pOut, int size) {
        return WideCharToMultiByte(nCodePage, 0, Native(text.data()), static_cast<int>(text.size()), pOut, size,
                                   nullptr, nullptr);
    });
}

std::optional<std::u16string> Decode(std::string_view text, uint32_t nCodePage)
{
    return Convert<std::u16string>(text.size(), [&](char16_t* pOut, int size) {
        return MultiByteToWideChar(nCodePage, 0, text.data(), static_cast<int>(text.size()),
                                   reinterpret_cast<wchar_t*>(pOut), size);
    });
}

} // namespace dodezo::platform
