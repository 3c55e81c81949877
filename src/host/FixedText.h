#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace dodezo {

// A text field of a host record. Whoever filled the record may have left the terminator out, so reading stops at the
// field's end.
template <class Char, size_t N>
struct FixedText {
    static constexpr size_t MaxLength = N - 1;

    Char units[N];

    [[nodiscard]] std::basic_string_view<Char> View() const
    {
        return {units, static_cast<size_t>(std::find(units, units + N, Char()) - units)};
    }

    [[nodiscard]] bool IsEmpty() const { return units[0] == Char(); }

    // Stores at most MaxLength units and clears the rest of the field. Where a cut could split a character, pass the
    // text through CutText first.
    void Assign(std::basic_string_view<Char> text)
    {
        const size_t length = text.copy(units, MaxLength);
        std::fill(units + length, units + N, Char());
    }
};

// A text that the host hands out by pointer; null reads as empty.
inline std::u16string_view HostText(const char16_t* pszText)
{
    return pszText ? pszText : u"";
}

// The size of the host's buffers for paths and printer names, terminator included.
inline constexpr size_t MaxPath = 260;

} // namespace dodezo
