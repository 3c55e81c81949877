/*
 * Builds the notice page as one string of Dictaline commands and writes it to the job's stream in
 * one go. The page's language decides both the point sizes and which set of the host's strings is
 * read, while the binding edge chooses the pyramid and the title and subtitle that go with it. The
 * host's texts all pass through one lambda, which loads, converts, guards and cuts them before
 * they go between quotes.
 */
#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/TextGuard.h"
#include "jobheader/notice/Notice.h"

namespace dodezo {
namespace {

using namespace notice;

struct PointSizes {
    int heading;
    int title;
    int subtitle;
    int lines;
};

// The languages that the device's character set can write. All others get a second set of the host's strings.
constexpr Row<Language, PointSizes> LanguagesWithOwnTexts[] = {
    {Language::German, {20, 45, 20, 20}}, {Language::Spanish, {24, 27, 19, 22}},
    {Language::French, {28, 40, 20, 18}}, {Language::Italian, {28, 40, 20, 18}},
    {Language::Dutch, {26, 35, 20, 21}},  {Language::Portuguese, {28, 37, 18, 18}},
};
constexpr PointSizes OtherSizes = {30, 45, 20, 24};
constexpr uint32_t OtherHeadingId = 8920;

// The longest texts leave the page well below the 4,000 bytes that it may have.
constexpr size_t MostTextBytes = 259;

struct Arrow {
    std::string_view start;
    std::string_view fill;
};

struct Pyramid {
    std::string_view outline;
    Arrow arrows[6];
};

constexpr Pyramid PointingDown = {
    "PDRP 1.25,  -1.5, -0.75, 0,0,  -1.5, -1,    0,0,   1.5, -0.75, 0,1.25,   1.5;",
    {
        {"PMZP 10.5, 12.5;", "GPAT 0.875; FILL;"},
        {"PMZP 7, 15;", "GPAT 0.625; FILL;"},
        {"PMZP 14, 15;", "GPAT 0.625; FILL;"},
        {"PMZP 4, 18;", "GPAT 0.375;  FILL;"},
        {"PMZP 10.5, 18;", "GPAT 0.375; FILL;"},
        {"PMZP 16.5, 18;", "GPAT 0.375; FILL;"},
    },
};

// Differs from the other pyramid in its outline and start heights; the horizontal positions and
// fill values are the same in both.
constexpr Pyramid PointingUp = {
    "PDRP 1,  1.5,  -0.5, 0,0,  1.5,    -1, 0,0, -1.5,  -0.5, 0,1, -1.5;",
    {
        {"PMZP 10.5, 9;", "GPAT 0.875; FILL;"},
        {"PMZP 7, 12;", "GPAT 0.625; FILL;"},
        {"PMZP 14, 12;", "GPAT 0.625; FILL;"},
        {"PMZP 4, 15;", "GPAT 0.375; FILL;"},
        {"PMZP 10.5, 15;", "GPAT 0.375; FILL;"},
        {"PMZP 16.5, 15;", "GPAT 0.375; FILL;"},
    },
};

// Repeats the shared outline between each arrow's own start and fill. The first arrow of
// PointingDown thus becomes "NEWP;PMZP 10.5, 12.5;", the outline, and "GPAT 0.875; FILL;".
std::string ArrowCommands(const Pyramid& pyramid)
{
    std::string commands;
    for (const Arrow& arrow : pyramid.arrows)
        AppendFormat(commands, "NEWP;%s%s%s", arrow.start, pyramid.outline, arrow.fill);
    return commands;
}

} // namespace

bool CPDLInit::SendNoticePageDictaline(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const bool bUp = ArrowsPointUp(job);
    const std::optional<PointSizes> ownSizes = LookUp(LanguagesWithOwnTexts, PageLanguage(job));
    const PointSizes sizes = ownSizes.value_or(OtherSizes);
    // Without sizes of its own, a language gets the second set of strings, at the same distance
    // from its heading: Title is 2201 - 2200 + 8920 = 8921.
    const auto text = [&](uint32_t nId) {
        const std::u16string hostText = LoadText(job, ownSizes ? nId : nId - TextId::Heading + OtherHeadingId);
        // The cut comes last, so that the limit holds for the guarded text, however long it has
        // become.
        return std::string(CutText(Guard(CopyString(hostText)), MostTextBytes, m_nCodePage));
    };

    std::string page = "!R! RES; UNIT C;CSET  9U;MZP 3.5, 3;";
    AppendFormat(page, "SFNT 'Arial', %d;TEXT \"%s \";", sizes.heading, text(TextId::Heading));

    page += "MZP 1, 3.25;BOX 18.5, 0.3; BLK 18.5, 0.5; PAT 9;";
    page += "MZP 1, 4.5;BOX 18.5, 4;MZP 1.1, 8.5; SPD 0.15; DRP 18.5, 0, 0, -3.9;";
    AppendFormat(page, "MZP 3, 6.5; SFNT 'Arial', %d;TEXT \"%s\";", sizes.title,
                 text(bUp ? TextId::TitleUp : TextId::Title));
    AppendFormat(page, "MZP 6, 7.5;SFNT 'Arial', %d;TEXT \"%s\";", sizes.subtitle,
                 text(bUp ? TextId::SubtitleUp : TextId::Subtitle));

    page += ArrowCommands(bUp ? PointingUp : PointingDown);

    AppendFormat(page, "SLS 0.8;SFNT 'Arial', %d;", sizes.lines);
    page += "MZP \t1, 20; SPD 0.02; BOX 18.5, 5;MZP 1.1, 25; SPD 0.15;DRP 18.45, 0, 0, -4.9;";
    // Strings 2202 to 2205 land at heights 21 to 24, inside the box that begins at 20 and is 5
    // high.
    for (uint32_t i = 0; i < LineCount; ++i)
        AppendFormat(page, "MZP 1.8, %d; TEXT \"%s\";", 21 + i, text(TextId::FirstLine + i));
    page += "PAGE; EXIT; ";

    // A result other than the full length of the page counts as failure.
    return Stream(pHost).Write(page).Result() == page.size();
}

} // namespace dodezo
