/*
 * Checks a print stream: the printer commands, and the PDF documents between them. CheckPrintedJob
 * cuts the stream at each document's start, passes what stands before it to CheckCommands, and
 * hands as many bytes as those commands announce to CheckDocument. Skip, TakeLine and
 * TakeDictalineCommand share one way of working: they get a view by reference and shorten it from
 * the front as they accept text. The code after a Require counts on its condition, so a failed one
 * must not return.
 */
#include "fuzz/support/Checks.h"
#include "fuzz/support/Target.h"

#include <algorithm>
#include <charconv>

namespace dodezo::fuzz {
namespace {

constexpr std::string_view ExitLanguage = "\033%-12345X";
constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
constexpr std::string_view KeywordCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_: ";

// The values of these have backslash escapes. Those of print management share two of the keywords, and have none.
constexpr std::string_view AlwaysEscaped[] = {" SET KLOGINID", " SET KUSERBOXPASSWORD"};
constexpr std::string_view SometimesEscaped[] = {" SET KLOGINPWD", " SET TESVLOGINID"};

bool HasControl(std::string_view text)
{
    // Taken as uint8_t, since bytes from 0x80 could be negative as char and pass for controls.
    return std::ranges::any_of(text, [](uint8_t byte) { return byte < ' ' || byte == 0x7F; });
}

bool Skip(std::string_view& text, std::string_view piece)
{
    const bool bFound = text.starts_with(piece);
    text.remove_prefix(bFound ? piece.size() : 0);
    return bFound;
}

bool IsOneString(std::string_view value, bool bEscaped)
{
    // Starts behind the opening quote, which the caller has seen. With escapes, "a\"b" is one
    // string; without them it ends at the second quote, two bytes early, and fails.
    size_t nAt = 1;
    while (nAt < value.size() && value[nAt] != '"')
        nAt += bEscaped && value[nAt] == '\\' ? 2 : 1;
    return nAt + 1 == value.size();
}

bool IsOneValue(std::string_view keywords, std::string_view value)
{
    if (!value.starts_with('"')) {
        // Trailing spaces are dropped, and an empty value passes.
        const std::string_view word = value.substr(0, value.find_last_not_of(' ') + 1);
        return word.find_first_of("\" ") == word.npos;
    }
    if (value.starts_with("\"APP:") && keywords.ends_with("COMMENT") && std::ranges::count(value, ';') != 1)
        return false;
    // Either reading will do for these keywords: if the escaped one fails, the plain one is tried
    // below.
    if (std::ranges::count(SometimesEscaped, keywords) > 0 && IsOneString(value, true))
        return true;
    return IsOneString(value, std::ranges::count(AlwaysEscaped, keywords) > 0);
}

std::string_view TakeLine(std::string_view& stream)
{
    const size_t nEnd = stream.find('\n');
    Require(nEnd != stream.npos, "a line is ended", stream);
    // Keeps the carriage return, by which CheckPjlLine tells free text from a value.
    const std::string_view line = stream.substr(0, nEnd);
    Require(!HasControl(line.substr(0, nEnd - line.ends_with('\r'))), "a line holds no control byte", stream);
    stream.remove_prefix(nEnd + 1);
    return line;
}

// Keywords, and at most one value. The lines that end without a carriage return take free text.
void CheckPjlLine(std::string_view line)
{
    const bool bFreeText = !line.ends_with('\r');
    line.remove_suffix(bFreeText ? 0 : 1);

    // Still begins with the space after @PJL, as the keywords in the tables above do.
    const std::string_view keywords = line.substr(0, line.find('='));
    Require(keywords.find_first_not_of(KeywordCharacters) == keywords.npos, "a line starts with keywords", line);
    if (keywords.size() < line.size() && !bFreeText)
        Require(IsOneValue(keywords, line.substr(keywords.size() + 1)), "a line has one value", line);
}

// A name in capitals, parameters and a semicolon. A string is a whole parameter.
void TakeDictalineCommand(std::string_view& stream)
{
    const std::string_view command = stream;
    Require(stream.find_first_not_of(NameCharacters) >= 3, "a command starts with its name", command);
    while (!Skip(stream, ";")) {
        Require(!stream.empty(), "a command is ended", command);
        // An unclosed string gives npos + 1, which is 0: nothing is removed, and the last check of
        // the loop fails because the quote is still in front.
        const size_t nLength = stream.starts_with('"') ? stream.find('"', 1) + 1 : 1;
        const std::string_view piece = stream.substr(0, nLength);
        Require(piece == "\t" || !HasControl(piece), "a command holds no control byte", command);
        stream.remove_prefix(nLength);
        Require(nLength == 1 || stream.starts_with(',') || stream.starts_with(';'), "a string is whole", command);
    }
}

size_t AnnouncedSize(std::string_view commands)
{
    // Stays 0 without an announcement; of several, the last counts.
    size_t nSize = 0;
    while (!commands.empty()) {
        if (Skip(commands, ExitLanguage))
            continue;
        if (Skip(commands, "@PJL SET LPARM:PDF KFILESIZE="))
            std::from_chars(commands.begin(), commands.end(), nSize);
        // Needs a newline at the end, or npos + 1 would remove nothing and the loop would not end.
        // CheckPrintedJob cuts right behind one.
        commands.remove_prefix(commands.find('\n') + 1);
    }
    return nSize;
}

} // namespace

void CheckCommands(std::string_view stream)
{
    while (!stream.empty()) {
        if (Skip(stream, ExitLanguage) || Skip(stream, "!R!") || Skip(stream, " ") || Skip(stream, "\r\n") ||
            Skip(stream, "\n"))
            continue;
        if (Skip(stream, "@PJL"))
            CheckPjlLine(TakeLine(stream));
        else if (Skip(stream, ") HP-PCL XL;"))
            TakeLine(stream);
        else
            TakeDictalineCommand(stream);
    }
}

void CheckPrintedJob(std::string_view stream)
{
    // The newline stays with the commands. Each document is removed before the next search, so the
    // same bytes inside one do not start another.
    for (size_t nEnd = 0; (nEnd = stream.find("\n%PDF-")) != stream.npos;) {
        const std::string_view commands = stream.substr(0, nEnd + 1);
        stream.remove_prefix(commands.size());
        CheckCommands(commands);

        const size_t nSize = AnnouncedSize(commands);
        Require(nSize <= stream.size(), "a header is followed by its whole document", commands);
        CheckDocument(stream.substr(0, nSize));
        stream.remove_prefix(nSize);
    }
    CheckCommands(stream);
}

} // namespace dodezo::fuzz
