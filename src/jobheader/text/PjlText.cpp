#include "jobheader/text/PjlText.h"

#include "jobheader/CPDLInit.h"
#include "jobheader/TextGuard.h"

#include <algorithm>
#include <bit>

namespace dodezo {
namespace {

// Puts a backslash before each of the bytes given.
std::string WithEscapes(std::string_view text, std::string_view escaped)
{
    std::string result;
    result.reserve(text.size());
    for (const char ch : text) {
        if (escaped.find(ch) != std::string_view::npos)
            result += '\\';
        result += ch;
    }
    return result;
}

std::string WithBackslashesDoubled(std::string_view text)
{
    return WithEscapes(text, "\\");
}

// The text as it goes out, after the rules that are still to come.
std::string Outgoing(const EncodedName& name)
{
    std::string text = name.bBoxRuleFollows ? CPDLInit::ModifyJobNameInCustomBox(name) : name.text;
    if (name.bSentInUtf8)
        text = ToMultiByte(ToWide(text, name.nCodePage), CodePage::Utf8);
    return Guard(text);
}

bool NeedsEndEscape(const EncodedName& name)
{
    return name.escapes == Escapes::AtTheEnd && EndsInLoneBackslash(Outgoing(name));
}

// For an escaped name that a cut has just shortened, if it now ends in a lone backslash: half an escaped pair, or one
// that needs an escape for which the cut left no room. The character that it belongs to goes as well, the backslash
// itself or the double-byte character whose second byte it is. In a name sent as it is the character before may end
// in a lone backslash too, but the room is there for its escape now.
void KeepEscapesWhole(EncodedName& name, bool bRoomForEscape)
{
    const bool bLone =
        name.escapes == Escapes::Every ? EndsInLoneBackslash(name.text) : !bRoomForEscape && NeedsEndEscape(name);
    if (bLone)
        name.text.resize(name.text.size() - Characters(name.text, name.nCodePage).back().size());
}

} // namespace

// A device undoes the escapes byte by byte, since it does not know the sender's code page. So the second byte of a
// two-byte character is escaped like any other: it would be taken for an escape otherwise.
std::string CPDLInit::EscapePJLString(std::string_view text)
{
    return WithEscapes(text, "\"\\");
}

bool CPDLInit::ValidatePJLString(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](uint8_t byte) { return byte < ' ' || byte == '"'; });
}

// Every backslash byte, for the reason above. A character goes whole or not at all, so that a cut leaves neither half
// a character nor half a doubled backslash.
std::string CPDLInit::DoubleBackslashes(std::string_view text, size_t nMostBytes, uint32_t nCodePage)
{
    std::string doubled;
    for (const std::string_view character : Characters(text, nCodePage)) {
        const std::string escaped = WithBackslashesDoubled(character);
        if (doubled.size() + escaped.size() > nMostBytes)
            break;
        doubled += escaped;
    }
    return doubled;
}

bool CPDLInit::HasOnlyShortUtf8Chars(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        // The leading ones of a lead byte count the bytes of its sequence.
        const int nOnes = std::countl_one(static_cast<uint8_t>(text[i]));
        if (nOnes == 1 || nOnes > 6)
            return true; // no UTF-8 at all
        if (nOnes > 2)
            return false;
        i += std::max(nOnes, 1);
    }
    return true;
}

std::string ValidOrEmpty(std::string_view text)
{
    return CPDLInit::ValidatePJLString(text) ? std::string(text) : std::string();
}

std::string EarlySystemText(std::u16string_view text)
{
    return StoredText(AsBytes(Narrow(text)));
}

std::string_view CutTypedText(std::string_view text, size_t nMostBytes)
{
    return CutText(text, nMostBytes, GuessCodePage(text));
}

std::string Sent(const EncodedName& name)
{
    return Guard(Joined(name));
}

EncodedName TypedName(std::string_view text)
{
    return {std::string(text), GuessCodePage(text), Escapes::AtTheEnd};
}

size_t EndEscapeLength(const EncodedName& name)
{
    return NeedsEndEscape(name) ? 1 : 0;
}

std::string Joined(const EncodedName& name)
{
    return name.text + std::string(EndEscapeLength(name), '\\') + name.suffix;
}

void CutName(EncodedName& name, size_t nMostBytes)
{
    const std::string joined = Joined(name);
    if (joined.size() <= nMostBytes)
        return;
    const std::string_view head = CutText(joined, nMostBytes, name.nCodePage);
    KeepHead(name, std::string(head), head.size() < nMostBytes);
}

void KeepHead(EncodedName& name, std::string head, bool bRoomForEscape)
{
    const size_t nTextBytes = name.text.size();
    const size_t nEscapedBytes = nTextBytes + EndEscapeLength(name);
    if (head.size() >= nEscapedBytes) {
        name.suffix = head.substr(nEscapedBytes);
        head.resize(nTextBytes);
        name.text = std::move(head);
        return;
    }
    name.suffix.clear();
    head.resize(std::min(head.size(), nTextBytes));
    name.text = std::move(head);
    KeepEscapesWhole(name, bRoomForEscape);
}

std::string QuotedValue(std::string_view value)
{
    return Format("\"%s\"\r\n", WithEndEscaped(value));
}

std::string EscapedValue(std::string_view value)
{
    // Each backslash is doubled already, so the value ends in an even run of them.
    return Format("\"%s\"\r\n", Guard(CPDLInit::EscapePJLString(value), ValuePlace::Escaped));
}

} // namespace dodezo
