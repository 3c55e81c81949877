/*
 * Turns the finisher code of a job into the Dictaline commands for its output bin.
 * OutputBinCommands picks one of two tables, depending on whether the model takes its finishing in
 * PJL, looks up the code there and calls the rule of the row with the command of the row. The
 * rules are plain functions that build on one another: the simpler ones append jogging, punching
 * or a mailbox, and others replace the command altogether. They return text and send nothing
 * themselves.
 */
#include "jobheader/dictaline/OutputBins.h"

#include "base/Format.h"
#include "base/Table.h"
#include "jobheader/dictaline/Finishing.h"
#include "jobheader/finishing/Finisher.h"

namespace dodezo::dictaline {
namespace {

// A bin is its own command and a rule, which makes of that command whatever the job's settings ask for.
struct Bin {
    const char* pszCommand;
    // Gets pszCommand as its second argument and returns the full text to send. A rule may drop
    // the command, so a row with an empty one can still produce output.
    std::string (*pRule)(const JobRecords& job, const std::string& command);
};

// The index in the settings counts from 0 and the command from 1, so index 0 gives MSTK1;.
std::string MailboxCommand(const JobRecords& job)
{
    return Format("MSTK%d;", job.main.wOutputTray.nIndex + 1);
}

bool StaplesTurnedLeftCorner(const JobRecords& job)
{
    return job.main.wStaple.position == StaplePosition::UpperLeft && job.IsLandscape();
}

// For finishers that take the staple position as it is, or the one before it.
std::string NumberedStapleCommand(const JobRecords& job, bool bPrevious)
{
    return Format("STPL%d;", static_cast<int>(job.main.wStaple.position) - (bPrevious ? 1 : 0));
}

// ---- The rules

std::string Plain(const JobRecords& /*job*/, const std::string& command)
{
    return command;
}

std::string Jogs(const JobRecords& job, const std::string& command)
{
    return command + JogCommand(job);
}

// Jogging goes before punching, directly after the bin command.
std::string Punches(const JobRecords& job, const std::string& command)
{
    return Jogs(job, command) + PunchCommand(job);
}

// Stapled sets are not jogged.
std::string PunchesAndStaples(const JobRecords& job, const std::string& command)
{
    return job.main.wStaple.IsOn() ? command + PunchCommand(job) + StapleCommand(job) : Punches(job, command);
}

// A stapled job gets STPL1; in place of the bin command, not after it.
std::string StaplesOrJogs(const JobRecords& job, const std::string& command)
{
    return job.main.wStaple.IsOn() ? "STPL1;" : Jogs(job, command);
}

std::string TwoTrays(const JobRecords& job, const std::string& /*command*/)
{
    return Jogs(job, job.main.dwMainFlags.bLowerTray ? "STAK2;" : "STAK3;");
}

// With STAK52; and index 2 this gives STAK52;MSTK3;. In the table for PJL devices the command is
// empty, which leaves MSTK3; alone.
std::string Mailboxes(const JobRecords& job, const std::string& command)
{
    return command + MailboxCommand(job);
}

// A chosen mailbox replaces the command, including jogging that a caller has already put into it.
std::string MailboxIfChosen(const JobRecords& job, const std::string& command)
{
    return job.main.wOutputTray.bIndexGiven ? MailboxCommand(job) : command;
}

std::string Sorts(const JobRecords& job, const std::string& /*command*/)
{
    return MailboxIfChosen(job, job.IsCollated() ? "SSTK;" : "CSTK;");
}

std::string MaySort(const JobRecords& job, const std::string& command)
{
    return FinisherOf(job).bSorts ? Sorts(job, command) : MailboxIfChosen(job, command);
}

// A wanted staple decides alone: neither the tray nor a chosen mailbox is looked at then. Without
// one, the mailbox takes precedence over the two trays.
std::string StaplerWithMailboxes(const JobRecords& job, const std::string& command)
{
    if (job.main.wStaple.bWanted)
        return NumberedStapleCommand(job, StaplesTurnedLeftCorner(job));
    return MailboxIfChosen(job, TwoTrays(job, command));
}

std::string TwoPaths(const JobRecords& job, const std::string& command)
{
    const StapleBits staple = job.main.wStaple;
    if (job.main.dwMainFlags.bFinisherPath && staple.IsOn()) {
        // The previous number is used when both tests hold or both fail. An upper left staple on a
        // portrait page gives false for the first, so short paper keeps its own number and other
        // paper takes the one before. In landscape it is the other way round. Position Two keeps
        // its number in either case.
        const bool bPrevious = StaplesTurnedLeftCorner(job) == IsShortPaper(job.PaperCode());
        return NumberedStapleCommand(job, bPrevious && staple.position != StaplePosition::Two);
    }
    if (job.main.dwMainFlags.bFinisherPath)
        return Jogs(job, command);
    if (staple.bAvailable)
        return command;

    // Reached when the job does not take the finisher path and no staple is available. The variant
    // then fixes the stacker; other variants depend on whether there is a multi-tray stacker.
    switch (FinisherOf(job).wVariant) {
    case FinisherVariant::UpperStacker:
        return "STAK3;";
    case FinisherVariant::LowerStacker:
        return "STAK2;";
    default:
        return HasMultiTrayStacker(job) ? "MSTK;" : command;
    }
}

std::string TwoPathsInPjl(const JobRecords& job, const std::string& command)
{
    const bool bTied = IsOneOf(FinisherOf(job).wVariant, FinisherVariant::UpperStacker, FinisherVariant::LowerStacker);
    return !UsesFinisherPath(job) && !bTied && HasMultiTrayStacker(job) ? command : "";
}

// ---- The bins, by finisher code

constexpr Bin DefaultBin = {"STAK1;", Plain};

// A code without a row, such as 5, gets STAK1; from DefaultBin. Codes 35 to 44 carry their mailbox
// in the command, so their rules add finishing and no further MSTK.
constexpr Row<uint16_t, Bin> Bins[] = {
    {2, {"STAK2;", Plain}},
    {3, {"STAK2;", Plain}},
    {4, {"STAK3;", StaplesOrJogs}},
    {6, {"", StaplerWithMailboxes}},
    {7, {"STAK3;", Plain}},
    {8, {"", Sorts}},
    {9, {"", TwoTrays}},
    {16, {"STAK3;", PunchesAndStaples}},
    {17, {"STAK2;", Punches}},
    {18, {"STAK3;", MaySort}},
    {19, {"STAK3;", TwoPaths}},
    {21, {"STAK61;", Plain}},
    {23, {"STAK2;", TwoPaths}},
    {24, {"STAK2;", Jogs}},
    {25, {"STAK3;", PunchesAndStaples}},
    {26, {"STAK52;", Mailboxes}},
    {27, {"STAK51;", Mailboxes}},
    {28, {"STAK2;", PunchesAndStaples}},
    {29, {"STAK3;", PunchesAndStaples}},
    {30, {"STAK62;", PunchesAndStaples}},
    {31, {"STAK61;", PunchesAndStaples}},
    {32, {"STAK2;", PunchesAndStaples}},
    {33, {"STAK3;", PunchesAndStaples}},
    {34, {"FOLD1;", Plain}},
    {35, {"STAK52;MSTK1;", Punches}},
    {36, {"STAK52;MSTK2;", Punches}},
    {37, {"STAK52;MSTK3;", Punches}},
    {38, {"STAK52;MSTK4;", Punches}},
    {39, {"STAK52;MSTK5;", Punches}},
    {40, {"STAK51;MSTK1;", PunchesAndStaples}},
    {41, {"STAK51;MSTK2;", PunchesAndStaples}},
    {42, {"STAK51;MSTK3;", PunchesAndStaples}},
    {43, {"STAK51;MSTK4;", PunchesAndStaples}},
    {44, {"STAK51;MSTK5;", PunchesAndStaples}},
    {45, {"STAK2;", Plain}},
    {47, {"STAK3;", TwoPaths}},
    {63, {"STAK3;", PunchesAndStaples}},
};

// A device that takes its finishing in PJL needs Dictaline only to pick a mailbox or to sort.
constexpr Bin DefaultBinBesidePjl = {"", Plain};

// A code without a row yields no command here: code 17, which has STAK2; in the table above, gives
// an empty string.
constexpr Row<uint16_t, Bin> BinsBesidePjl[] = {
    {6, {"", MailboxIfChosen}},
    {8, {"", Sorts}},
    {18, {"", MaySort}},
    {19, {"MSTK;", TwoPathsInPjl}},
    {23, {"MSTK;", TwoPathsInPjl}},
    {26, {"", Mailboxes}},
    {27, {"", Mailboxes}},
    {35, {"MSTK1;", Plain}},
    {36, {"MSTK2;", Plain}},
    {37, {"MSTK3;", Plain}},
    {38, {"MSTK4;", Plain}},
    {39, {"MSTK5;", Plain}},
    {40, {"MSTK1;", Plain}},
    {41, {"MSTK2;", Plain}},
    {42, {"MSTK3;", Plain}},
    {43, {"MSTK4;", Plain}},
    {44, {"MSTK5;", Plain}},
    {47, {"MSTK;", TwoPathsInPjl}},
};

} // namespace

std::string OutputBinCommands(const JobRecords& job)
{
    const uint16_t wCode = FinisherCode(job);
    if (wCode == Finisher::None)
        return "";

    const Bin bin = job.model.TakesPjlFinishing() ? LookUp(BinsBesidePjl, wCode).value_or(DefaultBinBesidePjl)
                                                  : LookUp(Bins, wCode).value_or(DefaultBin);
    return bin.pRule(job, bin.pszCommand);
}

} // namespace dodezo::dictaline
