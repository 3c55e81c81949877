/*
 * Answers what the finishing code needs to know about a job's output unit: its code, the papers it
 * can staple, which way the page arrives, and which pattern of holes to ask for. The functions
 * read the job's records and keep no state, so they can be called in any order. For punching,
 * PatternForPunch asks PatternForHoleCount first and turns to the tables by kind when that has no
 * answer.
 */
#include "jobheader/finishing/Finisher.h"

#include "base/Table.h"

namespace dodezo {
namespace {

using enum PunchPattern;

// Values of wPunchUnit.
constexpr uint16_t TwoHoleUnit = 1;
constexpr uint16_t ThreeOrTwoHoleUnit = 2;
constexpr uint16_t TwoOrFourHoleUnit = 3;
constexpr uint16_t FourHoleUnit = 4;

// The output medium whose punch chooses between two and three holes itself.
constexpr uint16_t FixedPunchMedia = 25;

constexpr Row<uint16_t, PunchPattern> TwoHolesByUnit[] = {
    {TwoHoleUnit, Default},
    {ThreeOrTwoHoleUnit, Second},
    {TwoOrFourHoleUnit, Main},
};
constexpr Row<uint16_t, PunchPattern> FourHolesByUnit[] = {{TwoOrFourHoleUnit, Second}, {FourHoleUnit, Default}};

// The kinds of punching that are no number of holes. Those from 5 to 7 name the edge only, and mean two holes.
constexpr Row<uint16_t, PunchPattern> PatternsByKind[] = {
    {0, Default},   {5, LeftMain},   {6, RightMain},   {7, UpperMain},    {8, LeftMain},
    {9, RightMain}, {10, UpperMain}, {11, LeftSecond}, {12, RightSecond}, {13, UpperSecond},
};
constexpr Row<uint16_t, PunchPattern> PatternsOfThreeOrTwoHoleUnit[] = {
    {5, LeftSecond},
    {6, RightSecond},
    {7, UpperSecond},
};

} // namespace

FinisherInfo FinisherOf(const JobRecords& job)
{
    const FinisherInfo* pFinisher = job.Finisher();
    return pFinisher ? *pFinisher : FinisherInfo();
}

uint16_t FinisherCode(const JobRecords& job)
{
    return FinisherOf(job).wCode;
}

bool UsesFinisherPath(const JobRecords& job)
{
    return job.main.wStaple.bAvailable || job.main.dwMainFlags.bFinisherPath;
}

bool HasMultiTrayStacker(const JobRecords& job)
{
    return !IsOneOf(job.model.Get(ModelField::ShortModelCode), 5, 13);
}

uint16_t OutputMediaCode(const JobRecords& job)
{
    const CodeRecord* pRecord = job.ModelRecord(ModelItem::OutputMedia, job.main.wMediaIndex);
    return pRecord ? pRecord->wCode : 0;
}

bool CanStapleSelectedPaper(const JobRecords& job)
{
    const PaperRecord* pPaper = job.SelectedPaper();
    return pPaper && pPaper->bCanStaple;
}

bool IsShortPaper(uint16_t wPaper)
{
    return IsOneOf(wPaper, Paper::Letter, Paper::A4, Paper::B5);
}

bool TakesTwoStaples(uint16_t wPaper)
{
    return IsShortPaper(wPaper) || IsOneOf(wPaper, Paper::Tabloid, Paper::Ledger, Paper::Legal, Paper::A3, Paper::B4);
}

bool TakesCornerStaple(uint16_t wPaper)
{
    return TakesTwoStaples(wPaper) || wPaper == Paper::Folio;
}

bool IsLeftCornerInFront(const JobRecords& job)
{
    // Short paper in portrait and other paper in landscape give true. A4 in landscape and A3 in
    // portrait give false.
    return IsShortPaper(job.PaperCode()) != job.IsLandscape();
}

std::optional<PunchPattern> PatternForHoleCount(const JobRecords& job)
{
    const uint16_t wUnit = job.module.wPunchUnit;
    const bool bFixed = OutputMediaCode(job) == FixedPunchMedia;
    switch (job.main.wPunch.nKind) {
    case 2:
        // The unit for three or two holes makes two with its second pattern, except on the fixed
        // medium, which gets Default. A unit without a row in the table, such as FourHoleUnit,
        // gives nothing.
        return bFixed && wUnit == ThreeOrTwoHoleUnit ? Default : LookUp(TwoHolesByUnit, wUnit);
    case 3:
        return bFixed ? Default : Main;
    case 4:
        return LookUp(FourHolesByUnit, wUnit);
    default:
        return std::nullopt;
    }
}

std::optional<PunchPattern> PatternForPunch(const JobRecords& job)
{
    const uint16_t nKind = job.main.wPunch.nKind;
    std::optional<PunchPattern> pattern = PatternForHoleCount(job);
    // This has to come before the general table, which holds the same kinds: kind 5 is LeftSecond
    // on this unit but LeftMain on the others.
    if (!pattern && job.module.wPunchUnit == ThreeOrTwoHoleUnit)
        pattern = LookUp(PatternsOfThreeOrTwoHoleUnit, nKind);
    // Kind 4 on a unit that cannot punch four holes stays empty here too, because this table has
    // no row for it.
    return pattern ? pattern : LookUp(PatternsByKind, nKind);
}

} // namespace dodezo
