#pragma once

#include "host/Language.h"
#include "platform/Clock.h"

#include <string>
#include <string_view>

// The driver names a saved file and a printed job by the same rules, so that a user can match the two.

namespace dodezo {

// Seventeen characters, as "_123124_235959123", with the date in the language's order. Languages that put the day
// first are always separated by underscores.
std::string DateStamp(const platform::DateTime& time, Language language, char chSeparator = '_');

// The document name without what an office application put in front of it.
template <class Char>
std::basic_string_view<Char> WithoutApplicationName(std::basic_string_view<Char> name)
{
    for (const std::string_view prefix : {"Microsoft Word - ", "Microsoft PowerPoint - "}) {
        const size_t found = name.find(std::basic_string<Char>(prefix.begin(), prefix.end()));
        if (found != name.npos)
            return name.substr(found + prefix.size());
    }
    return name;
}

constexpr bool IsReservedInFileNames(char16_t ch)
{
    return std::u16string_view(u"\\/:*?\"<>|").find(ch) != std::u16string_view::npos;
}

} // namespace dodezo
