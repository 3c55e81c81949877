/*
 * Checks the log file in which a job's colour and monochrome page counts are recorded. The fixture
 * gives the job a name, switches the log on in the test machine's registry and makes the spool
 * folder; Log then reports 2 colour and 5 monochrome pages, and the tests compare the whole file.
 * Other tests cover the choice of folder, the removal of old records and failing file operations.
 * The tests share the constants Header and Record, so a change to the log's format shows up in
 * nearly every expectation.
 */
#include "host/Queries.h"
#include "jobheader/Job.h"

namespace dodezo::test {
namespace {

const std::string Header = "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n";
// There is no line end here, because records are separated and not terminated: the break before
// the next record is written together with that record.
const std::string Record = "2024/06/15 14:15:03, Report, Color = 2, Mono = 5";

struct ColorCountLog : testing::Test {
    ColorCountLog()
    {
        // The members below are initialised before this body runs, so path can already be used for
        // making the folder.
        Switch(1);
        job.host.documentName = u"Report";
        job.main.nCopies = 1;
        std::filesystem::create_directories(path.parent_path());
    }

    void Switch(uint32_t value)
    {
        job.machine.registry.Set(platform::Hive::LocalMachine, u"SOFTWARE\\Varanda Lume\\Shared Files",
                                 u"IsColorPageCounterLog", NumberValue(value));
    }

    bool Log() { return job.header->CreateColorCountLog(&job.host, 2, 5); }

    std::string LoggedAfter(const std::string& before)
    {
        WriteWholeFile(path, before);
        EXPECT_TRUE(Log());
        return ReadWholeFile(path);
    }

    Job job;
    // Members are initialised in the order of their declaration, so job must stay above
    // systemFolder, and systemFolder above path.
    std::filesystem::path systemFolder = job.machine.system.SystemFolder();
    std::filesystem::path path = systemFolder / "spool" / "drivers" / "w32x86" / "ZRACNT.log";
};

TEST_F(ColorCountLog, GetsOneRecordForEachJobWhileItIsSwitchedOn)
{
    // The value has to be 1: another number, though not zero, counts as off. The call still
    // reports success and makes no file.
    Switch(2);
    EXPECT_TRUE(Log());
    EXPECT_FALSE(exists(path));

    Switch(1);
    EXPECT_TRUE(Log());
    EXPECT_EQ(ReadWholeFile(path), Header + Record);

    job.main.nCopies = 3;
    // The fields are year, month, day of the week, day and then the time, so this is 2024/06/02
    // 03:04:05. The submission time replaces the clock's time in the record.
    job.host.jobInfo.emplace(JobInfo()).Submitted = {2024, 6, 0, 2, 3, 4, 5, 0};
    // With three copies, three calls leave one record, with 2 x 3 = 6 and 5 x 3 = 15 pages. With
    // one copy, as in the test of the host's kind, each call adds a record.
    for (int nRepetition = 0; nRepetition < 3; ++nRepetition)
        EXPECT_TRUE(Log());
    EXPECT_EQ(ReadWholeFile(path), Header + Record + "\r\n2024/06/02 03:04:05, Report, Color = 6, Mono = 15");
}

// Each sending of a job asks for its copy count, also where the record is already written.
TEST_F(ColorCountLog, AsksForTheCopyCountBeforeItKnowsThatTheRecordIsDone)
{
    job.settings.dwEnvironmentCode = AnsiEnvironment;
    // In this environment the count comes from dmCopies: nCopies is still 1, yet the record shows
    // 6 and 15. The document name is asked for just once, by the call that writes.
    job.devMode.dmCopies = 3;
    job.settings.calls.bOn = true;
    for (int nRepetition = 0; nRepetition < 3; ++nRepetition)
        EXPECT_TRUE(Log());
    EXPECT_THAT(job.settings.calls.calls,
                testing::ElementsAre("GetCopyCount", "GetDocumentName", "GetCopyCount", "GetCopyCount"));
    EXPECT_EQ(ReadWholeFile(systemFolder / "ZRACNT.log"), Header + "2024/06/15 14:15:03, Report, Color = 6, Mono = 15");
}

// The host object itself says whether the driver runs on the system's ANSI calls; the settings say where the log is.
TEST_F(ColorCountLog, ReadsItsSwitchThroughTheCallsOfTheHostsKind)
{
    // This is a reference, so the later expectations see the calls that have been added meanwhile.
    const std::vector<std::string>& ansiCalls = job.machine.registry.ansiCalls;
    EXPECT_TRUE(Log());
    EXPECT_TRUE(ansiCalls.empty());

    job.host.hostEnvironmentCode = AnsiEnvironment;
    EXPECT_TRUE(Log());
    EXPECT_THAT(ansiCalls, testing::ElementsAre("OpenAnsi(SOFTWARE\\Varanda Lume\\Shared Files)",
                                                "ReadAnsi(IsColorPageCounterLog)"));
    // The host's kind changed how the switch is read but not the log's place, so the second record
    // joins the first.
    EXPECT_EQ(ReadWholeFile(path), Header + Record + "\r\n" + Record);

    job.host.hostEnvironmentCode = 0;
    job.settings.dwEnvironmentCode = AnsiEnvironment;
    EXPECT_TRUE(Log());
    // The number is unchanged: the settings' environment moves the log to the system folder
    // without bringing in the ANSI registry calls.
    EXPECT_EQ(ansiCalls.size(), 2U);
    EXPECT_TRUE(exists(systemFolder / "ZRACNT.log"));
}

// The switch is only read: on a machine without its key (the fixture's has it), the calls of neither kind of host
// make the key.
TEST_F(ColorCountLog, ReadsAMissingSwitchAsOffAndLeavesItMissing)
{
    Job bare;
    bare.host.documentName = u"Report";
    bare.main.nCopies = 1;
    const std::filesystem::path log =
        std::filesystem::path(bare.machine.system.SystemFolder()) / "spool" / "drivers" / "w32x86" / "ZRACNT.log";
    std::filesystem::create_directories(log.parent_path());
    for (const uint32_t dwEnvironment : {0U, AnsiEnvironment}) {
        bare.host.hostEnvironmentCode = dwEnvironment;
        EXPECT_TRUE(bare.header->CreateColorCountLog(&bare.host, 2, 5));
        EXPECT_FALSE(
            bare.machine.registry.Open(platform::Hive::LocalMachine, Widen(ModelSwitchKey), platform::KeyAccess::Read))
            << dwEnvironment;
    }
    // Opening fails for want of the key, so no read follows it. The first round of the loop adds
    // nothing here.
    EXPECT_THAT(bare.machine.registry.ansiCalls,
                testing::ElementsAre("OpenAnsi(SOFTWARE\\Varanda Lume\\Shared Files)"));
    EXPECT_FALSE(exists(log));
}

TEST_F(ColorCountLog, CutsALongNameAndLetsNoneForgeARecord)
{
    job.machine.system.nAnsiCodePage = 932;
    // Each 表 takes two bytes in code page 932. The line break is dropped and 39 characters stay, 1
    // + 39 x 2 = 79 bytes, with no half character at the cut.
    job.host.documentName = u"a\r\n" + std::u16string(50, u'表');
    EXPECT_EQ(LoggedAfter(""), Header + "2024/06/15 14:15:03, a" + ToMultiByte(std::u16string(39, u'表'), 932) +
                                   ", Color = 2, Mono = 5");

    job.settings.dwEnvironmentCode = 3;
    job.devMode.dmCopies = 2;
    job.host.documentName = std::u16string(3000, u'a');
    path = systemFolder / "ZRACNT.log";
    const std::string logged = LoggedAfter(Header + Record);
    // The added text is 2048 bytes with its leading line break. The name alone is shortened, to
    // 2003 of its 3000 letters, so the page counts at the end stay complete.
    EXPECT_EQ(logged.size(), (Header + Record).size() + 2048);
    EXPECT_TRUE(logged.ends_with("aaa, Color = 4, Mono = 10"));
}

TEST_F(ColorCountLog, DropsRecordsOfMoreThanThirtyDaysFromItsHead)
{
    // The clock stands at 2024/06/15, so 05/16 is 30 days old and stays, while 05/15 is 31 days
    // old and goes. Dropping stops at the first record that stays, which is why the one of 2020
    // survives behind it. Lines with month 99 or 00, and lines too short for a date, are dropped
    // as well; a future date stays.
    const std::pair<std::string, std::string> cases[] = {
        {"2024/05/15 a\r\n2024/05/16 b\r\n2020/01/01 c", "2024/05/16 b\r\n2020/01/01 c\r\n"},
        {"2022/06/15 a\r\n2024/05/15 b", ""},
        {"2024/99/15 a\r\n2024/00/15 b\r\n20\r\n\r\n2025/12/01 c", "2025/12/01 c\r\n"},
        {"", ""},
    };
    for (const auto& [records, kept] : cases)
        EXPECT_EQ(LoggedAfter(Header + records), Header + kept + Record);

    // This crosses the year's end: in the leap year 2024, 12/02 is day 337, so its age is 366 -
    // 337 + 1 = 30 days, and 12/01 is one day too old.
    job.machine.clock.now = {2025, 1, 3, 1};
    EXPECT_EQ(LoggedAfter(Header + "2024/12/01 a\r\n2024/12/02 b"),
              Header + "2024/12/02 b\r\n2025/01/01 00:00:00, Report, Color = 2, Mono = 5");
}

TEST_F(ColorCountLog, CountsLeapDays)
{
    EXPECT_EQ(CPDLInit::GetDayOfYear(2024, 2, 29), 60U);
    // 2000 is a leap year, as it divides by 400, so this is 31 + 29 + 1 = 61. 2100 is none, which
    // makes the same date day 60.
    EXPECT_EQ(CPDLInit::GetDayOfYear(2000, 3, 1), 61U);
    EXPECT_EQ(CPDLInit::GetDayOfYear(2100, 3, 1), 60U);
}

TEST_F(ColorCountLog, LosesNoRecordWhenAFileOperationFails)
{
    using enum FaultyFiles::Operation;
    const std::string old = "2020/01/01 old\r\n";
    const std::string recent = "2024/06/01 first\r\n2024/06/02 second\r\n2024/06/03 third";

    // The second write, seek or truncation is that of the new record.
    const std::pair<FaultyFiles::Operation, int> failures[] = {{Open, 0},     {Read, 0}, {Seek, 0}, {Write, 0},
                                                               {Truncate, 0}, {Seek, 1}, {Write, 1}};
    for (const auto& [operation, nGoodCalls] : failures) {
        WriteWholeFile(path, Header + old + recent);
        FaultyFiles files;
        files.bShortWrites = true;
        files.FailAfter(operation, nGoodCalls);
        EXPECT_FALSE(Log());
        // If the first call fails, the file is as it was. If the second fails, the old record is
        // already gone, but neither a separator nor part of the new record may be left behind.
        EXPECT_EQ(ReadWholeFile(path), Header + (nGoodCalls == 0 ? old : "") + recent) << static_cast<int>(operation);
        // The failing paths must close the log too.
        EXPECT_EQ(files.nOpenFiles, 0);
    }

    WriteWholeFile(path, "");
    FaultyFiles files;
    files.bShortWrites = true;
    files.FailAfter(Write);
    EXPECT_FALSE(Log());
    // A new log whose write fails stays empty, without even a part of the header.
    EXPECT_EQ(ReadWholeFile(path), "");
}

} // namespace
} // namespace dodezo::test
