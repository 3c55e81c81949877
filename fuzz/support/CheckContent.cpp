/*
 * Checks that a PDF content stream uses known operators, with the right number of operands, in
 * places where they may stand. CheckContent reads operands up to an operator, looks it up in the
 * table, and tests it against the current level before it changes that level. Follow then keeps a
 * stack of graphics states for rules that one operator alone cannot show, such as a font before
 * text. Whether a named resource exists is asked of the caller's hasResource.
 */
#include "fuzz/support/Checks.h"
#include "fuzz/support/PdfSyntax.h"
#include "fuzz/support/Target.h"

#include <algorithm>

namespace dodezo::fuzz {
namespace {

// The levels of ISO 32000-1, figure 9.
enum Level : unsigned {
    // Not a level: the operator leaves the level as it is. The others are single bits, so that
    // allowedIn can join several.
    Same = 0,
    Page = 1,
    Text = 2,
    Path = 4,
    // After W or W*, where the table allows only the operators that end the path.
    Clip = 8
};

constexpr int Varying = -1;

struct Operator {
    std::string_view name;
    int nOperands;
    unsigned allowedIn;
    Level leadsTo = Same;
    std::string_view category = {}; // of the resource that a name among the operands stands for
};

// clang-format off
constexpr Operator Operators[] = {
    {"q", 0, Page}, {"Q", 0, Page}, {"cm", 6, Page}, {"Do", 1, Page, Same, "/XObject"},

    {"w", 1, Page | Text}, {"J", 1, Page | Text}, {"j", 1, Page | Text}, {"M", 1, Page | Text}, {"d", 2, Page | Text},
    {"i", 1, Page | Text}, {"ri", 1, Page | Text}, {"gs", 1, Page | Text, Same, "/ExtGState"},

    {"g", 1, Page | Text}, {"G", 1, Page | Text}, {"rg", 3, Page | Text}, {"RG", 3, Page | Text},
    {"cs", 1, Page | Text, Same, "/ColorSpace"}, {"scn", Varying, Page | Text, Same, "/Pattern"},
    {"CS", 1, Page | Text, Same, "/ColorSpace"}, {"SCN", Varying, Page | Text, Same, "/Pattern"},

    {"m", 2, Page | Path, Path}, {"re", 4, Page | Path, Path}, {"l", 2, Path}, {"c", 6, Path}, {"v", 4, Path},
    {"y", 4, Path}, {"h", 0, Path}, {"W", 0, Path, Clip}, {"W*", 0, Path, Clip},

    {"n", 0, Path | Clip, Page}, {"S", 0, Path | Clip, Page}, {"s", 0, Path | Clip, Page},
    {"f", 0, Path | Clip, Page}, {"B", 0, Path | Clip, Page}, {"b", 0, Path | Clip, Page},
    {"f*", 0, Path | Clip, Page}, {"B*", 0, Path | Clip, Page}, {"b*", 0, Path | Clip, Page},

    {"BT", 0, Page, Text}, {"ET", 0, Text, Page}, {"Tf", 2, Page | Text, Same, "/Font"}, {"Tr", 1, Page | Text},
    {"Tc", 1, Page | Text}, {"Tm", 6, Text}, {"Td", 2, Text}, {"Tj", 1, Text}, {"TJ", 1, Text},
};
// clang-format on

bool NeedsNoResource(std::string_view name)
{
    return name == "/Pattern" || name == "/DeviceGray" || name == "/DeviceRGB";
}

// What other operators rely on, of one level of the graphics state.
struct State {
    // A new state has no font and no pattern space; q copies the flags and Q brings the old ones
    // back.
    bool bFont = false;
    bool bFillPattern = false;
    bool bStrokePattern = false;
};

void Follow(std::vector<State>& states, std::string_view name, std::string_view resource, std::string_view where)
{
    // Not to be used after q or Q, which can leave it dangling.
    State& state = states.back();
    if (name == "Tf")
        state.bFont = true;
    else if (name == "Tj" || name == "TJ")
        Require(state.bFont, "text has a font", where);
    else if (name == "g" || name == "rg" || name == "cs")
        state.bFillPattern = name == "cs";
    else if (name == "G" || name == "RG" || name == "CS")
        state.bStrokePattern = name == "CS";
    else if ((name == "scn" || name == "SCN") && !resource.empty())
        Require(name == "scn" ? state.bFillPattern : state.bStrokePattern, "a pattern has its colour space", where);
    else if (name == "q")
        states.push_back(state);
    else if (name == "Q")
        states.pop_back();
    // One Q too many empties the stack, and the next call could not take its back().
    Require(!states.empty(), "every Q has its q", where);
}

} // namespace

void CheckContent(std::string_view content, const ResourceTest& hasResource)
{
    Level level = Page;
    std::vector<State> states(1);
    for (PdfReader reader(content); !reader.Rest().empty();) {
        const std::string_view where = reader.Rest();
        int nOperands = 0;
        std::string_view resource;
        PdfValue value = reader.Read();
        // Counts values until the operator. The last name wins: /F1 12 Tf gives two operands and
        // the resource /F1.
        for (; value.kind != PdfValue::Kind::Word; value = reader.Read(), ++nOperands) {
            if (value.kind == PdfValue::Kind::Name)
                resource = value.text;
        }

        const Operator* pOperator = std::ranges::find(Operators, value.text, &Operator::name);
        Require(pOperator != std::end(Operators), "an operator is known", where);
        Require(pOperator->nOperands == nOperands || pOperator->nOperands == Varying, "an operator has its operands",
                where);
        // An l on the page gives 4 & 1, which is 0, and fails; after an m it gives 4 & 4.
        Require(pOperator->allowedIn & level, "an operator stands where it may", where);
        // ri takes a name too, but has no category, so it is not looked up.
        if (!resource.empty() && !pOperator->category.empty() && !NeedsNoResource(resource))
            Require(hasResource(pOperator->category, resource), "a named resource exists", where);

        if (pOperator->leadsTo != Same)
            level = pOperator->leadsTo;
        Follow(states, value.text, resource, where);
    }
    Require(level == Page, "every path and text object is ended", content);
    // The one state left is the one that the stream began with.
    Require(states.size() == 1, "every q has its Q", content);
}

} // namespace dodezo::fuzz
