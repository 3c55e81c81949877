#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the senders prepare a value for its line.
namespace dodezo {

struct EncodedName;

// The text itself if it may stand between quotes, else an empty one.
std::string ValidOrEmpty(std::string_view text);

// A text as a system outside the NT family hands it over: the low byte of each unit, in a buffer that a unit such as
// 一 (U+4E00), whose low byte is 0, ends.
std::string EarlySystemText(std::u16string_view text);

// Cuts, between characters, a text that may be in ANSI or in UTF-8, as those that the user types are.
std::string_view CutTypedText(std::string_view text, size_t nMostBytes);

// A name that was typed into the driver's settings, which do not say how it is encoded, so its code page is guessed. It
// goes out as it was typed, but for the escape of its end.
EncodedName TypedName(std::string_view text);

// What a name sends: its text, one more backslash where the end of the text would otherwise leave a lone one, and
// what follows the text, all without the bytes that would end the value. A device takes a lone backslash together with
// the byte after it: the suffix's, the stamp's or the closing quote. A name sent as it is keeps all of its bytes, so
// it is its last backslash byte that gets the escape, the backslash itself or the second byte of a double-byte
// character, and that is decided here, on the bytes that go out.
std::string Sent(const EncodedName& name);

// The byte that Sent will add, if any, as the rules still to come leave the text: a cut must leave room for it.
size_t EndEscapeLength(const EncodedName& name);

// Cuts a name, with what follows it, between characters, and an escaped one between escapes too, leaving room for the
// escape of its end.
void CutName(EncodedName& name, size_t nMostBytes);

// After a cut of the name's text, its escape and what follows, as one, to the head given. Where the head ends before
// the escape, what follows goes too, and the text is made to end between escapes: where its end needs an escape and
// the cut's limit has no room left for it, the last character goes.
void KeepHead(EncodedName& name, std::string head, bool bRoomForEscape);

// The name's text, the byte for the escape of its end where it will need one, and what follows, as a cut measures
// them: in the text's own code page, before the rules still to come.
std::string Joined(const EncodedName& name);

// The rest of a line behind its keyword: the value in quotes, guarded and with its end escaped where it needs that, and
// the line end. An escaped value has all of its quotes and backslashes escaped.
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
