#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the senders prepare a value for its line.
namespace dodezo {

struct EncodedName;

// The text itself if it may stand between quotes, else an empty one.
std::string ValidOrEmpty(std::string_view text);

// Cuts, between characters, a text that may be in ANSI or in UTF-8, as those that the user types are.
std::string_view CutTypedText(std::string_view text, size_t nMostBytes);

// The byte that EscapeTheEnd will add, if any: a cut must leave room for it.
size_t EndEscapeLength(const EncodedName& name);

// A device takes a lone backslash at the end of a name together with the byte after it, the stamp's or the closing
// quote. A name sent as typed keeps all of its bytes, so the last one, if it is such a backslash, gets its own escape:
// the backslash itself, or the second byte of a double-byte character.
void EscapeTheEnd(EncodedName& name);

// Cuts a name between characters, and an escaped one between escapes too, leaving room for the escape of its end.
void CutName(EncodedName& name, size_t nMostBytes);

// For an escaped name that a cut has just shortened, if it now ends in a lone backslash: half an escaped pair, or one
// that needs an escape for which the cut left no room. The character that it belongs to goes as well, the backslash
// itself or the double-byte character whose second byte it is.
void KeepEscapesWhole(EncodedName& name);

// The rest of a line behind its keyword: the guarded value in quotes, and the line end.
std::string QuotedValue(std::string_view value);
std::string EscapedValue(std::string_view value);

constexpr const char* OnOrOff(bool bOn)
{
    return bOn ? "ON" : "OFF";
}

// All that the panels of the devices and the earliest hosts can show. The katakana are the half-width ones.
constexpr bool IsAsciiOrKatakana(uint8_t byte)
{
    return (byte >= 0x20 && byte <= 0x7F) || (byte >= 0xA0 && byte <= 0xDF);
}

} // namespace dodezo
