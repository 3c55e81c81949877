#pragma once

#include <string>
#include <string_view>

namespace dodezo {

// Where in a printer command a value stands, which decides what would end it.
enum class ValuePlace {
    Quoted,       // between double quotes
    Escaped,      // between double quotes, after EscapePJLString has dealt with the quotes in it
    Bare,         // a single word at the end of a PJL line
    RestOfLine,   // free text at the end of a PJL line
    CommentField, // ended by a semicolon, in a PJL comment or a Dictaline command
};

// Every text that does not come from the module itself passes through here on its way into the job stream, after its
// last conversion, so that it cannot end its command and start another. Control bytes and whatever would end the value
// are dropped; a clean value comes back unchanged. None of those bytes can be part of a multi-byte character.
std::string Guard(std::string_view value, ValuePlace place = ValuePlace::Quoted);

// Whether the text ends in an odd run of backslash bytes, whose last one has no byte of its own to escape.
bool EndsInLoneBackslash(std::string_view text);

// A value as it goes out in front of its closing quote: guarded, and with one more backslash where its bytes would end
// in a lone one. A device that undoes escapes takes a lone backslash together with the byte after it, the closing
// quote here, and would read the next line as part of the value. The backslashes inside the value stay as they are,
// and a value that ends escaped already goes out unchanged.
std::string WithEndEscaped(std::string_view value);

} // namespace dodezo
