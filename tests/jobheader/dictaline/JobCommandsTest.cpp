/*
 * Checks the Dictaline commands that concern the whole job: simple switches, registration, account
 * code, job separation and stored jobs. Each test prepares a job and compares the text that one or
 * two senders write. StoredJob supplies what the JOBS command needs for a job kept on the device,
 * and its tests vary names, mode and mailboxes. Several tests change one job step by step, so each
 * expectation builds on the state left by the steps before it.
 */
#include "jobheader/Job.h"

namespace dodezo::test {
namespace {

TEST(DictalineJob, SimpleCommandsGoOnlyToDevicesThatTakeThem)
{
    const std::pair<void (CPDLInit::*)(CApiPDLHost*), const char*> senders[] = {
        {&CPDLInit::SendDictaline_STM0, "STM0;"},
        {&CPDLInit::SendDictaline_CCPYE, "CCPY E;"},
        {&CPDLInit::SendDictaline_CCPYD, "CCPY D;"},
        {&CPDLInit::SendDictaline_ENDC, "ENDC;"},
        {&CPDLInit::SendDictaline_TERM, "TERM;"},
        {&CPDLInit::SendDictaline_RPG, "RPG;"},
        {&CPDLInit::SendDictaline_FontOn, "!R!F_ON;EXIT;"},
        {&CPDLInit::SendDictaline_RES, "!R!RES;"},
        {&CPDLInit::SendDictaline_RESBlock, "!R!RES;EXIT;"},
        {&CPDLInit::SendDictaline_RCLT, "RCLT;"},
        {&CPDLInit::SendDictaline_SIR, "SIR2;"},
        {&CPDLInit::SendDictaline_SCRN, "SCRN 5;"},
    };
    Job job;
    // The conditions that lie in the job and model are met up front, so that dictalineSetting
    // alone tells the two passes apart. Screen 5 comes back as SCRN 5;.
    job.model.Set(ModelCap::DictalineReset);
    job.main.dwMainFlags.bRotatedCollation = 1;
    job.main.dwMainFlags.bImageRefinement = 1;
    job.main.wColorOptions.nScreen = 5;
    for (const bool bDictaline : {true, false}) {
        // The same job is switched from true to false, so a sender that remembered the setting
        // from its first call would fail the second pass.
        job.settings.dictalineSetting = bDictaline;
        for (const auto& [sender, pszCommand] : senders)
            EXPECT_EQ(job.Sent(sender), bDictaline ? pszCommand : "");
    }
}

TEST(DictalineJob, SomeCommandsDependOnTheModel)
{
    Job job;
    // Rotated collation is asked for, so the missing RCLT; must be the model's doing.
    job.main.dwMainFlags.bRotatedCollation = 1;
    job.model.Set(ModelCap::PjlJobControl2);
    job.model.Set(ModelField::ColorLevel, 1);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_RCLT), "");
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_RES), "");
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SIR), "SIR0;");
    // Color level 1 alone still gave SIR0;. Together with ColorDevice the command disappears.
    job.model.Set(ModelCap::ColorDevice);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SIR), "");
}

TEST(DictalineJob, RegistrationIsInInches)
{
    // Offsets go in as millimetres and are divided by 25.4: 25.4 becomes 1.00 and -50.8 becomes
    // -2.00, with the sign kept and two decimals.
    EXPECT_EQ(Job().Sent(&CPDLInit::SendDictaline_RGST, 25.4F, -50.8F), "RGST 1.00,-2.00;");
}

TEST(DictalineJob, AccountCodeCannotEndItsCommand)
{
    Job job;
    job.module.dwJobFlags.bJobAccounting = 1;
    // The quote in the middle would close the string early and let RES; run as a command. It is
    // dropped, and what follows stays inside the quotes as plain text.
    job.module.szAccountId.Assign("12\";RES;");
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_ACNT), "");
    // Accounting was already on in the check above; the model must also support the code before
    // anything is sent.
    job.model.Set(ModelCap::AccountCode);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_ACNT), R"(ACNT"CODE","12;RES;";)");
}

TEST(DictalineSeparation, IsForCollatedJobsThatTheDeviceCanKeep)
{
    Job job;
    // Joins both commands in the order JOBT, JOBS, so one comparison shows which of them a change
    // switched on or off.
    const auto sent = [&] {
        const std::string separation = job.Sent(&CPDLInit::SendDictaline_JOBTIfNeeded);
        return separation + job.Sent(&CPDLInit::SendDictaline_JOBS);
    };
    job.settings.finisher.emplace();
    job.devMode.dmCopies = 3;
    job.main.dwBarcode.nPosition = 6;
    job.main.dwMainFlags.bCollate = 1;
    EXPECT_EQ(sent(), "");

    // Storage alone brings JOBT;, and JOBS follows once the module collates. In JOBS0,3,2,6; the 3
    // is the number of copies and the 6 the barcode position.
    job.module.dwJobOptionBits.bStorageUnit = 1;
    EXPECT_EQ(sent(), "JOBT;");
    job.module.dwJobOptionBits.bModuleCollates = 1;
    EXPECT_EQ(sent(), "JOBT;JOBS0,3,2,6;");

    // Separation silences both commands, and a booklet brings them back although separation is
    // still on.
    job.main.dwSeparation.bOn = 1;
    EXPECT_EQ(sent(), "");
    job.main.wBooklet.bOn = 1;
    EXPECT_EQ(sent(), "JOBT;JOBS0,3,2,6;");

    // Storage removes JOBS but keeps JOBT;. PjlJobControl then removes that as well.
    job.main.dwStorage.bOn = 1;
    EXPECT_EQ(sent(), "JOBT;");
    job.model.Set(ModelCap::PjlJobControl);
    EXPECT_EQ(sent(), "");
}

// Two copies with separation on, in the mode given. The code page matters for the names, which are
// held as UTF-16 and sent as bytes.
struct StoredJob : Job {
    explicit StoredJob(StorageMode mode, uint32_t nCodePage = CodePage::Western) : Job(PdlId::Pcl, nCodePage)
    {
        settings.finisher.emplace();
        module.dwJobOptionBits.bStorageUnit = 1;
        main.dwSeparation.mode = mode;
        main.dwSeparation.bOn = 1;
        devMode.dmCopies = 2;
        host.documentName = u"Report";
        module.szUserName1.Assign("ada");
    }

    std::string Jobs() { return Sent(&CPDLInit::SendDictaline_JOBS); }
};

TEST(DictalineSeparation, NamesAStoredJob)
{
    StoredJob job(StorageMode::Temporary);
    job.main.dwBarcode.nPosition = 7;
    job.host.page.state.nOrientation = 2;
    // The time in the expected text is a constant, so the test relies on Job not reading the real
    // clock.
    EXPECT_EQ(job.Jobs(), R"(JOBS1,2,2,7,0,"Report","ada"," 06/15/2024 14:15";)");

    job.main.dwSeparation.mode = StorageMode::Permanent;
    job.main.dwBarcode = {1, 1, 1, 7};
    // A typed name replaces the document name, as the second user name replaces the first below.
    job.main.dwJobNameEntered.bOn = 1;
    job.main.szLongJobName.Assign("Typed");
    job.main.dwStorage.bSecondUserName = 1;
    job.module.szUserName2.Assign("grace");
    EXPECT_EQ(job.Jobs(), R"(JOBS2,2,1,129,0,"Typed","grace"," 06/15/2024 14:15";)");

    job.main.dwSeparation.mode = StorageMode::Proof;
    EXPECT_EQ(job.Jobs(), "");
}

TEST(DictalineSeparation, NamesAreGuardedAndCutBetweenCharacters)
{
    StoredJob job(StorageMode::Temporary, CodePage::Japanese);
    // The quote and line break must go, while %s must survive as text and not be read as a format.
    // The last character takes two bytes in the Japanese code page, and the expected name ends
    // before it, with no half left over.
    job.host.documentName = u"\";EXIT;\r\n%s" + std::u16string(21, u'x') + u"\u8868";
    // Fills the buffer to its last unit, leaving no terminator. The name must still stop, at 259
    // characters.
    std::ranges::fill(job.module.szUserName1.units, 'u');
    EXPECT_EQ(job.Jobs(), Format(R"(JOBS1,2,2,0,0,";EXIT;%%s%s","%s"," 06/15/2024 14:15";)", std::string(21, 'x'),
                                 std::string(259, 'u')));

    job.host.documentName = u"Report";
    // Left in, the quotes would split the name into two fields.
    job.module.szUserName1.Assign("a\",\"b");
    EXPECT_THAT(job.Jobs(), testing::HasSubstr(R"("Report","a,b",)"));
}

TEST(DictalineSeparation, ListsTheVirtualMailboxes)
{
    StoredJob job(StorageMode::VirtualMailbox);
    VirtualMailboxRecord records[2] = {};
    records[0].szNumbers.Assign("1");
    records[1].szNumbers.Assign("40,3");
    // The records are stored as raw bytes, so the count must agree with the array behind them.
    job.settings.userValues["WtVMBCount"] = NumberValue(2);
    job.settings.userValues["WtVMBData"].assign(BytesOf(records).begin(), BytesOf(records).end());

    // Unlike PJL, Dictaline does not fall back on the first record.
    job.settings.dwEnvironmentCode = AnsiEnvironment;
    job.main.dwMainFlags.bSelectFirstMailbox = 1;
    EXPECT_EQ(job.Jobs(), "");

    // Bit 1 selects the second record, so number 1 from the first one does not appear. The record
    // lists 40 before 3, but 3 is sent first.
    job.main.adwMailboxSelection[0] = 0b10;
    EXPECT_EQ(job.Jobs(), "JOBS8,2,3,0,0;JOBP80,3;JOBP80,40;");
}

} // namespace
} // namespace dodezo::test
