#pragma once

#include "host/JobRecords.h"

#include <optional>

// What holds for the finishers whichever language they are addressed in.

namespace dodezo {

// A finisher code from the model data stands for an output unit, or for one tray of it.
namespace Finisher {
constexpr uint16_t None = 0;
constexpr uint16_t Folder = 34;
constexpr uint16_t BookletMaker = 69;
} // namespace Finisher

// Variants of a finisher with two paths that tie its bypass to one of its stackers.
namespace FinisherVariant {
constexpr uint16_t UpperStacker = 4;
constexpr uint16_t LowerStacker = 5;
} // namespace FinisherVariant

// Without a finisher, the record is one of zeros.
FinisherInfo FinisherOf(const JobRecords& job);
uint16_t FinisherCode(const JobRecords& job);

// For a finisher with two paths: whether the job takes the one that staples, and whether the other ends in trays.
bool UsesFinisherPath(const JobRecords& job);
bool HasMultiTrayStacker(const JobRecords& job);

// The code of the output medium, by which the host tells finishers apart; 0 when it has no record.
uint16_t OutputMediaCode(const JobRecords& job);

// What the model data says of the job's paper.
bool CanStapleSelectedPaper(const JobRecords& job);

// The papers that reach a finisher long edge first, and all of those that it can staple in a corner or twice.
bool IsShortPaper(uint16_t wPaper);
bool TakesCornerStaple(uint16_t wPaper);
bool TakesTwoStaples(uint16_t wPaper);

// Whether the page's upper left corner arrives at the front of the finisher.
bool IsLeftCornerInFront(const JobRecords& job);

// A punch unit has a main pattern of holes and may have a second one; some can also be told the edge.
enum class PunchPattern {
    Default,
    Main,
    Second,
    LeftMain,
    RightMain,
    UpperMain,
    LeftSecond,
    RightSecond,
    UpperSecond,
};

// Nothing where the unit has no such pattern. The first answers only for a job that asks for a number of holes.
std::optional<PunchPattern> PatternForHoleCount(const JobRecords& job);
std::optional<PunchPattern> PatternForPunch(const JobRecords& job);

} // namespace dodezo
