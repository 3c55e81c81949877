/*
 * Turns nodes of the job file into the values that drawing calls are built from, such as colours,
 * points, paths and pens. Lists go through ReadList, which applies one reader to each item, and
 * path text goes through PathWords, which hands it out word by word. Malformed input ends in Fail
 * on a node, so a reader returns either a complete value or nothing at all.
 */
#include "printhost/job/Values.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace printhost {
namespace {

// Nothing unless the whole text is the number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int nBase)
{
    Number value = 0;
    const char* pEnd = text.data() + text.size();
    // from_chars skips no blanks, takes no plus sign and reports overflow as an error, so " 5",
    // "+5" and "5x" all give nothing.
    const std::from_chars_result result = std::from_chars(text.data(), pEnd, value, nBase);
    return result.ec == std::errc() && result.ptr == pEnd ? std::optional(value) : std::nullopt;
}

template <class Reader>
auto ReadList(const Node& list, Reader read)
{
    const std::vector<Node> items = list.Items();
    std::vector<std::invoke_result_t<Reader, Node>> values;
    values.reserve(items.size());
    for (const Node& item : items)
        values.push_back(std::invoke(read, item));
    return values;
}

// Splits a path's text at blanks. It holds a reference to the node and a view of its text, so both
// must outlive it.
class PathWords {
public:
    explicit PathWords(const Node& node) : m_node(node), m_rest(node.Text()) {}

    // Empty at the end.
    std::string_view Next()
    {
        constexpr std::string_view Blanks = " \t\r\n";
        // With only blanks left the search gives npos, which remove_prefix must not get; min turns
        // it into the length of the rest.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(Blanks), m_rest.size()));
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(Blanks));
        m_rest.remove_prefix(word.size());
        return word;
    }

    // The braces fix the order of the two calls. As arguments in parentheses they could run either
    // way and swap the coordinates.
    Point NextPoint() { return {NextCoordinate(), NextCoordinate()}; }

private:
    int32_t NextCoordinate()
    {
        const std::string_view word = Next();
        const std::optional<int32_t> value = ParseNumber<int32_t>(word, 10);
        if (!value)
            m_node.Fail(word.empty() ? "lacks a coordinate" : '"' + std::string(word) + "\" is not a whole number");
        return *value;
    }

    const Node& m_node;
    std::string_view m_rest;
};

} // namespace

ColorRef ReadColor(const Node& node)
{
    const std::string_view text = node.Text();
    // The size test makes sure of six digits, since ParseNumber would accept fewer. "#3366cc"
    // gives 0x3366CC, which is split into 0x33, 0x66 and 0xCC below.
    const auto rgb = text.size() == 7 && text[0] == '#' ? ParseNumber<uint32_t>(text.substr(1), 16) : std::nullopt;
    if (!rgb)
        node.Fail("must be a colour, as \"#3366cc\"");
    return MakeColor(*rgb >> 16, *rgb >> 8 & 0xFF, *rgb & 0xFF);
}

ColorRef ColorOf(const Node& object)
{
    return object.Optional("color", ReadColor, Black);
}

Point ReadPoint(const Node& node)
{
    return std::bit_cast<Point>(node.Coordinates<2>());
}

Area ReadArea(const Node& node)
{
    return std::bit_cast<Area>(node.Coordinates<4>());
}

std::vector<Point> ReadPoints(const Node& node)
{
    return ReadList(node, ReadPoint);
}

std::vector<Rect> ReadRects(const Node& node)
{
    return ReadList(node, [](const Node& rect) { return std::bit_cast<Rect>(rect.Coordinates<4>()); });
}

Path ReadPath(const Node& node)
{
    Path path;
    PathWords words(node);
    std::string_view command = words.Next();
    // An empty text passes and gives an empty path.
    if (!command.empty() && command != "M")
        node.Fail("must start with M");

    // Blanks must part the words, and each command needs its letter: "M 0 0 L 10 20 Z" works, but
    // "10,20" is no whole number, and a second pair after one L is taken for a command and
    // refused.
    for (; !command.empty(); command = words.Next()) {
        if (command == "M") {
            path.MoveTo(words.NextPoint());
        } else if (command == "L") {
            path.LineTo(words.NextPoint());
        } else if (command == "C") {
            const Point points[] = {words.NextPoint(), words.NextPoint(), words.NextPoint()};
            path.CurveTo(points[0], points[1], points[2]);
        } else if (command == "Z") {
            path.Close();
        } else {
            node.Fail('"' + std::string(command) + "\" is not one of M, L, C, Z");
        }
    }
    return path;
}

Clip ReadClip(const Node& node)
{
    node.AllowKeys({"rects", "path"});
    const std::optional<Node> rects = node.Find("rects");
    // The two are equal when both keys are given or neither is.
    if (rects.has_value() == node.Find("path").has_value())
        node.Fail("needs either rects or path");
    return rects ? Clip(ReadRects(*rects)) : Clip(ReadPath(node["path"]));
}

Pen ReadPen(const Node& node)
{
    node.AllowKeys({"color", "width", "style", "dashes"});
    Pen pen(ColorOf(node), node.Optional("width", &Node::Number<uint32_t>, 1U),
            node.Optional("style", &Node::Word, 0U));
    if (const auto dashes = node.Find("dashes"))
        pen.dashes = ReadList(*dashes, &Node::Number<uint32_t>);
    return pen;
}

} // namespace printhost
