#pragma once

// The Windows headers, and the casts between their types and ours. Included after our own headers, because they
// define macros with everyday names.

#include <string>
#include <string_view>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace dodezo::platform {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* Native(const char16_t* pszText)
{
    return reinterpret_cast<const wchar_t*>(pszText);
}

inline const wchar_t* Native(const std::u16string& text)
{
    return Native(text.c_str());
}

inline wchar_t* NativeBuffer(std::u16string& buffer)
{
    return reinterpret_cast<wchar_t*>(buffer.data());
}

// Runs a call that fills a buffer and returns the length of its text, or at least the buffer's size when the text
// does not fit. Empty on failure.
template <class Query>
std::u16string QueryText(Query query)
{
    constexpr DWORD LongestPath = 32768;
    for (DWORD size = MAX_PATH; size < 2 * LongestPath; size *= 2) {
        std::u16string text(size, u'\0');
        const DWORD length = query(NativeBuffer(text), size);
        if (length < size) {
            text.resize(length);
            return text;
        }
    }
    return {};
}

} // namespace dodezo::platform
