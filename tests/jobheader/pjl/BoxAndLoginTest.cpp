#include "jobheader/SenderCases.h"
#include "jobheader/user/CCodeScrambler.h"
#include "support/TestPolicyClient.h"

namespace dodezo::test {
namespace {

// Box 1 is in the settings, and each stored source has a box of its own.
struct BoxJob : Job {
    BoxJob()
    {
        host.documentName = u"Letter.txt";
        module.dwJobOptionBits.bStorageUnit = 1;
        main.dwStorage = StorageBits{.mode = StorageMode::UserBox, .bOn = 1};
        main.wBoxSource = main.wBoxNumber = 1;
        main.szBoxPassword.Assign("settings");
        SetUserValue(*this, u"CustomBoxNum", NumberValue(2));
        SetUserValue(*this, u"CustomBoxPass", TextValue("specific"));
        SetUserValue(*this, u"QvBoxNumber", NumberValue(12345));
        SetUserValue(*this, u"QvBoxPassword", TextValue("asked"));
        settings.sharedValues = {{"CustomBoxNumber", NumberValue(4)}, {"CustomBoxPassword", TextValue("shared")}};
        settings.userValues = {{"ExcelCustomBoxNumber", NumberValue(5)}, {"QvBoxNumber", NumberValue(9)}};
    }
};

std::string BoxLines(const std::string& number, const std::string& password)
{
    return "@PJL SET HOLD=KUSERBOX\r\n@PJL SET KUSERBOXID=\"" + number + "\"\r\n@PJL SET KUSERBOXPASSWORD=\"" +
           password + "\"\r\n";
}

TEST(UserBox, ComesFromTheRightSource)
{
    const struct {
        void (*setUp)(BoxJob&);
        const char* pszNumber;
        const char* pszPassword;
    } cases[] = {
        {[](BoxJob&) {}, "0001", "settings"},
        {[](BoxJob& job) { job.main.wBoxNumber = 0; }, "0002", "settings"},
        {[](BoxJob& job) { job.machine.system.programPath = u"C:\\Windows\\Explorer.EXE"; }, "0002", "specific"},
        {[](BoxJob& job) { job.main.wBoxSource = 0; }, "12345", "asked"},
        {[](BoxJob& job) { job.host.documentName = u"Sums.csv"; }, "0004", "shared"},
        {[](BoxJob& job) {
             job.host.documentName = u"Sums.xlsx";
             job.settings.bExcelDocument = job.settings.bCustomBoxPerUser = true;
         },
         "0005", "settings"},
    };
    for (const auto& c : cases) {
        BoxJob job;
        c.setUp(job);
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETUSERBOX), BoxLines(c.pszNumber, c.pszPassword))
            << "case " << &c - cases;
    }
}

TEST(UserBox, UsesUpWhatWasAskedForAndTracesNoPassword)
{
    BoxJob job;
    job.main.wBoxSource = 0;
    job.module.bPdlSelector = PdlSelector::Vrse;
    job.Sent(&CPDLInit::SendPJL_SETUSERBOX);
    EXPECT_TRUE(job.settings.userValues.contains("QvBoxNumber"));

    job.module.bPdlSelector = 0;
    SetBridgeName(job, u"printhost");
    job.machine.SetTrace(true);
    job.Sent(&CPDLInit::SendPJL_SETUSERBOX);
    EXPECT_FALSE(job.settings.userValues.contains("QvBoxNumber"));
    EXPECT_FALSE(HasUserValue(job, u"PrinterName", DriverUserKey));
    EXPECT_THAT(job.machine.system.debugLines,
                testing::ElementsAre("Wt User  : Document name: Letter.txt",
                                     "Wt User  : PDLInit::SendPJL_SETUSERBOXPROMPT - dwBoxNumberData = 4\n",
                                     "Wt User  : PDLInit::SendPJL_SETUSERBOX - wBoxNumber = 12345\n",
                                     "Wt User  : PDLInit::SendPJL_SETUSERBOXPROMPT - dwBoxPasswordData = 6\n"));
}

TEST(UserBox, TakesOnlyWhatFitsFromOversizedValues)
{
    BoxJob job;
    job.main.wBoxSource = 0;
    SetUserValue(job, u"QvBoxNumber", Bytes(4000, 1));
    SetUserValue(job, u"QvBoxPassword", Bytes(4000, '\\'));
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETUSERBOX), BoxLines("0257", std::string(32, '\\')));
}

TEST(EarlierLogin, PreparesQuotedValues)
{
    Job job;
    job.module.bUserLogin = 1;
    job.module.szShortLoginName.Assign("D\\Ren\xE9");
    job.settings.userValues["QvUserLoginPassClient"] = *CCodeScrambler().Scramble("\xE9\"", 65);
    job.header->PrepareLoginValues(&job.host);
    EXPECT_EQ(job.header->m_szLoginId, "\"D\\\\Ren\xC3\xA9\"\r\n");
    EXPECT_EQ(job.header->m_szLoginPassword, "\"\xC3\xA9\\\"\"\r\n");

    job.model.wLoginForm = 1;
    job.header->PrepareLoginValues(&job.host);
    EXPECT_EQ(job.header->m_szLoginPassword, "\"\xE9\\\"\"\r\n");
}

TEST(EarlierLogin, SendsTheFirstIdThatThereIs)
{
    const auto line = [](const std::string& id) { return "@PJL SET TESVLOGINID=\"" + id + "\"\r\n"; };
    const std::u16string winlogon = u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";
    Job job;
    const TestPolicyClient client(job.settings);
    job.module.bTesvEnabled = job.module.bTesvLogin = 1;
    SetLogonName(job, u"ada");
    job.machine.registry.Set(platform::Hive::LocalMachine, winlogon, u"DefaultDomainName", WideValue(u"DESK"));
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETTESV), line("ada@DESK"));

    job.module.wszTesvClientName.Assign(u"client");
    SetBridgeName(job, u"printhost");
    SetUserValue(job, u"QvUseTesvClient", NumberValue(0));
    SetUserValue(job, u"QvTesvIDClient", Bytes(4000, 'i'));
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETTESV), line(std::string(321, 'i')));
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETTESV), line("client"));
    job.module.wszTesvClientName.Assign(u"a\\b");
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETTESV), line("a\\b")) << "the ID goes as it is, unescaped";

    job.module.bUserLogin = 1;
    job.module.szShortLoginName.Assign("login");
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETTESV), line("login"));
}

TEST(EarlierLogin, ReleasesTheClientOnEveryPath)
{
    for (const auto& [bLogin, bHasObject] : {std::pair(true, true), {true, false}, {false, true}}) {
        Job job;
        TestPolicyClient client(job.settings);
        client.bHasObject = bHasObject;
        job.module.bTesvEnabled = 1;
        job.module.bTesvLogin = bLogin;
        const bool bSent = !job.Sent(&CPDLInit::SendPJL_SETTESV).empty();
        EXPECT_EQ(bSent, bLogin && bHasObject);
        EXPECT_EQ(std::ranges::count(client.calls, "Release(1)"), bSent ? 1 : 0);
        EXPECT_EQ(job.machine.loader.nLoaded, 0);
    }
}

} // namespace
} // namespace dodezo::test
