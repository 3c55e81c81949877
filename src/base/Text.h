#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dodezo {

namespace CodePage {
constexpr uint32_t Ansi = 0; // whichever the system uses
constexpr uint32_t Symbol = 42;
constexpr uint32_t Japanese = 932;
constexpr uint32_t Western = 1252;
constexpr uint32_t Utf8 = 65001;
} // namespace CodePage

// Characters without a counterpart are substituted; only an unknown code page gives nothing.
std::optional<std::string> TryToMultiByte(std::u16string_view text, uint32_t nCodePage);
std::optional<std::u16string> TryToWide(std::string_view text, uint32_t nCodePage);

// As above, but an unknown code page falls back on Narrow and Widen.
std::string ToMultiByte(std::u16string_view text, uint32_t nCodePage);
std::u16string ToWide(std::string_view text, uint32_t nCodePage);

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// Unit by unit: the low byte of each, and each byte as the unit of the same value.
std::string Narrow(std::u16string_view text);
std::u16string Widen(std::string_view text);

// The number of bytes of the character that the text starts with, and never more than the text has.
size_t CharacterLength(std::string_view text, uint32_t nCodePage);

// The text character by character.
std::vector<std::string_view> Characters(std::string_view text, uint32_t nCodePage);

// For a text that may be in either: UTF-8 if it goes beyond ASCII and is well-formed as such, else ANSI.
uint32_t GuessCodePage(std::string_view text);

// The longest head of the text that has at most the given length and splits no character.
std::string_view CutText(std::string_view text, size_t nMostBytes, uint32_t nCodePage);
std::u16string_view CutText(std::u16string_view text, size_t nMostUnits);

// Text that somebody else stored: it ends at its first terminator, or with the data.
std::string StoredText(ByteView data);
std::u16string StoredWideText(ByteView data);

// Two upper-case digits for each byte.
std::string HexEncode(ByteView bytes);

// These fold the ASCII letters only, whatever the locale.
std::u16string ToLower(std::u16string_view text);
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

inline bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

inline bool Contains(std::u16string_view text, std::u16string_view piece)
{
    return text.find(piece) != std::u16string_view::npos;
}

// The system's ANSI code page if it is one in which the driver converts its texts, else 0: Western texts are copied
// unit by unit.
uint32_t ConversionCodePage();

// The conversions of the job header and the dialogs. With code page 0 they copy unit by unit, unless they are forced
// to convert in the system's ANSI code page. A failure is traced and gives an empty text.
std::string CopyString(std::u16string_view text, uint32_t nCodePage, bool bForce = false);
std::u16string CopyString(std::string_view text, uint32_t nCodePage, bool bForce = false);

} // namespace dodezo
