#include "base/Text.h"
#include "module/Exports.h"
#include "module/FaultyMemory.h"
#include "module/RichJob.h"

#include <set>

namespace dodezo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string HeaderOf(const std::string& stream)
{
    return stream.substr(0, stream.find("%PDF-"));
}

// Each test fails one kind of call, at every place where the job makes it.
class Faults : public RichJob {
protected:
    // Gives the number of runs in which the job failed.
    int FailEachInTurn(FaultPlan& plan, bool bLasting)
    {
        int nFailedJobs = 0;
        for (int nFault = 0; !HasFailure(); ++nFault) {
            SCOPED_TRACE(testing::Message() << "call " << nFault << (bLasting ? " and all after it" : " alone"));
            plan = {nFault, bLasting};
            nFailedJobs += !RunAndCheck();
            if (!plan.HasStruck())
                break;
        }
        return nFailedJobs;
    }

    bool RunAndCheck()
    {
        const Outcome outcome = Run();
        outcome.bEnded ? CheckSuccess(outcome) : CheckFailure(outcome);

        // The log is no part of the delivery: it may miss this job, but it keeps the others.
        EXPECT_THAT(outcome.log, HasSubstr(std::string(RecentRecord)));
        EXPECT_THAT(folder.Names(), ElementsAre(u"out.pdf"));
        EXPECT_EQ(files.nOpenFiles, 0); // the temporary file goes with its handle
        EXPECT_EQ(machine.loader.nLoaded, 0);
        EXPECT_EQ(outcome.nLeakedBlocks, 0);
        return outcome.bEnded;
    }

    void CheckSuccess(const Outcome& outcome) const
    {
        EXPECT_TRUE(outcome.bDrawn);
        EXPECT_EQ(HeaderOf(outcome.stream), HeaderOf(undisturbed.stream));
        EXPECT_TRUE(outcome.stream == undisturbed.stream);
        EXPECT_TRUE(outcome.target == undisturbed.target);
    }

    // A job whose printing failed is still saved. That puts a whole document in the old one's place, as was asked.
    void CheckFailure(const Outcome& outcome) const
    {
        EXPECT_TRUE(outcome.target == OldTarget || (outcome.bDrawn && outcome.target == undisturbed.target));

        // Nothing is printed of a job with a gap in its pages, or without its hold and its login.
        if (Contains(outcome.stream, "%PDF-")) {
            EXPECT_TRUE(outcome.bDrawn);
            EXPECT_EQ(HeaderOf(outcome.stream), HeaderOf(undisturbed.stream));
        }
    }

    const Outcome undisturbed = Run();
};

TEST_F(Faults, None)
{
    ASSERT_TRUE(RunAndCheck());
    for (const char* pszLine : {"KPASSWORD=", "HOLDTYPE=PRIVATE", "KLOGINID=\"ada\""})
        EXPECT_THAT(HeaderOf(undisturbed.stream), HasSubstr(pszLine));
    EXPECT_TRUE(Contains(undisturbed.stream, undisturbed.target));
    for (const char* pszEntry : {"/AESV3", "/FontFile2", "/PatternType", "/Indexed", "/Mask", "/ca 0."})
        EXPECT_TRUE(Contains(undisturbed.target, pszEntry)) << pszEntry;
    EXPECT_GT(undisturbed.target.size(), 0x10000U);
    EXPECT_THAT(undisturbed.log, testing::EndsWith("first quarter, Color = 2, Mono = 0"));
}

TEST_F(Faults, OfFileOperations)
{
    FaultPlan plan;
    files.fails = [&](FaultyFiles::Operation) { return plan.NextFails(); };
    for (const bool bShortWrites : {false, true}) {
        files.bShortWrites = bShortWrites;
        EXPECT_GT(FailEachInTurn(plan, false), 10);
        EXPECT_GT(FailEachInTurn(plan, true), 10);
    }
}

TEST_F(Faults, OfCipherCalls)
{
    const int nCalls = crypto.nCalls;
    ASSERT_GT(nCalls, 10);
    for (int nFault = 0; nFault < nCalls; ++nFault) {
        SCOPED_TRACE(nFault);
        crypto.nCalls = 0;
        crypto.nFailingCall = nFault;
        ASSERT_FALSE(RunAndCheck());
        EXPECT_EQ(ReadWholeFile(target), OldTarget);
    }
}

TEST_F(Faults, OfTheJobStream)
{
    const int nWrites = host.writeFaults.nCalls;
    EXPECT_EQ(FailEachInTurn(host.writeFaults, false), nWrites);
    EXPECT_EQ(FailEachInTurn(host.writeFaults, true), nWrites);
}

TEST_F(Faults, OfOneAllocation)
{
    EXPECT_GT(FailEachInTurn(memoryFaults, false), 100);
}

// With the trace on, because its lines are written where nothing may throw.
TEST_F(Faults, OfAllAllocationsFromOneOn)
{
    machine.SetTrace(true);
    EXPECT_GT(FailEachInTurn(memoryFaults, true), 100);
}

// Makes the call with ever more memory, until it needs no more. Gives its results.
template <class Call>
auto ResultsWithTooLittleMemory(Call call)
{
    std::set<decltype(call())> results;
    for (FaultPlan plan = {0, true};; plan = {plan.nFirstFault + 1, true}) {
        const auto result = (FaultyMemory(plan), call());
        if (!plan.HasStruck())
            return results;
        results.insert(result);
    }
}

template <class Interface>
bool CanCreate(const char* pszClass)
{
    return Released<Interface>(static_cast<Interface*>(GetClass(pszClass, ModuleInterfaceVersion))) != nullptr;
}

TEST_F(Faults, GetClassGivesNoObjectWithoutMemory)
{
    const auto check = [](auto call) { EXPECT_THAT(ResultsWithTooLittleMemory(call), ElementsAre(false)); };
    check([] { return CanCreate<CApiPDL>("CDodEzo"); });
    check([] { return CanCreate<CApiCtrlSetCollection>("CDodEzoControlSet"); });
    check([] { return CanCreate<CApiDialog>("PDLDLG"); });
    check([] { return GetClass("CDodEzo", ModuleInterfaceVersion - 1) != nullptr; });
}

TEST_F(Faults, CommandsAreRefusedWithoutMemory)
{
    printhost::ModuleTable table;
    auto record = ModuleQueryRecord();
    for (const uint32_t dwCommand : {ModuleCommand::Install, ModuleCommand::Query}) {
        EXPECT_THAT(ResultsWithTooLittleMemory([&] { return RunQVModuleCmd(dwCommand, &table, 0, &record); }),
                    ElementsAre(ModuleResult::Refused));
    }
    EXPECT_EQ(record.dwStatus, ModuleStatus::Enabled);
    EXPECT_EQ(table.entries.size(), 1U);

    FaultPlan noMemory = {0, true};
    const uint32_t result = (FaultyMemory(noMemory), RunQVModuleCmd(ModuleCommand::Uninstall, &table, 0));
    EXPECT_EQ(result, table.entries.empty() ? ModuleResult::Done : ModuleResult::Refused);
}

} // namespace
} // namespace dodezo::test
