#include "base/DriverSettings.h"
#include "jobheader/SenderCases.h"
#include "jobheader/TextGuard.h"
#include "jobheader/user/CCodeScrambler.h"
#include "support/TestPolicyClient.h"

#include <regex>

namespace dodezo::test {
namespace {

// The senders that only the headers of the other languages call, on a job that SendEverything has set up.
void SendFurtherLines(Job& job, const std::string& text, const std::string& secret, const std::u16string& wide)
{
    MainPrivateData& main = job.main;
    job.model.Set(ModelCap::AccountCode, false);
    job.module.bTesvLogin = main.dwLockKey.bOn = 1;
    main.dwJobProcess = JobProcessBits{.kind = JobProcess::PrivateData, .bOn = 1};

    job.host.documentName = job.machine.system.programPath = wide;
    job.machine.registry.Set(platform::Hive::LocalMachine, DriverKey, u"LockKey", WideValue(Widen(secret)));
    job.settings.jobIds["JobId"] = secret;
    job.settings.environmentReport.emplace().wszPrinterModel.Assign(wide + u"\u010A");
    job.module.wszTesvClientName.Assign(wide);
    main.szStatusAddress.Assign((text + std::string(12, 'x')).substr(0, 12));
    main.szOperatorMessage.Assign(Guard(text, ValuePlace::RestOfLine)); // one with a control byte is not sent at all
    main.szJobProcessBox.Assign(text);
    SetUserValue(job, u"QvBoxPassword", TextValue(secret));

    for (const auto sender :
         {&CPDLInit::SendPJL_SETKSENDADDR, &CPDLInit::SendPJL_SETKLOCKKEY, &CPDLInit::SendStatusJobName,
          &CPDLInit::SendPJL_OPMSG, &CPDLInit::SendPJL_COMMENTAPP, &CPDLInit::SendPJL_EnvironmentInfo,
          &CPDLInit::SendPJL_SETMJOBMANAGERCODE, &CPDLInit::SendPJL_SETMJOBPROCESS, &CPDLInit::SendPJL_SETMJOBSTORAGE,
          &CPDLInit::SendPJL_SETTESV})
        std::invoke(sender, *job.header, &job.host);
    job.module.bUserLogin = 0;
    job.header->SendPJL_SETTESV(&job.host);
    main.dwStorage.mode = StorageMode::UserBox;
    job.header->SendPJL_SETUSERBOX(&job.host);
}

// Runs every sender that carries a text from outside the module, with each of that text's sources in turn. The wide
// sources get the text as it is in UTF-16.
std::string SendEverything(Job& job, const std::string& text, const std::string& secret, const std::u16string& wide)
{
    TestPolicyClient client(job.settings);
    ModulePrivateData& module = job.module;

    for (const ModelCap cap :
         {ModelCap::PjlJobControl, ModelCap::LongAccessCodes, ModelCap::JobAccounting, ModelCap::AccountCode})
        job.model.Set(cap);
    module.dwJobOptionBits.bStorageUnit = module.dwJobFlags.bReadyMessage = module.dwJobFlags.bJobAccounting = 1;
    module.bFinishNotice = module.bNoticeAddressFromUser = module.bUserLogin = module.bTesvEnabled = 1;
    module.bPolicyDialogOption = module.bUseWideUserName = 1;
    module.wPanelUserSource = OwnerNameSource::UserName2;
    job.main.dwStorage.mode = StorageMode::PrivateDataBox;
    job.main.dwStorage.bOn = 1;
    job.main.wTypedPrivateCode.bOn = 1;

    job.machine.system.dnsAccount = {text + "\\ada", 0};
    job.settings.hostValues["QvPyxSiteServerHost"] = WideValue(wide);
    job.main.szJobNameOverride.Assign(text);
    job.main.szPrivateDataBox.Assign(text);
    job.main.Tesv.wszUsernameTesv.Assign(wide);
    std::ranges::copy(CCodeScrambler().Scramble(secret, 130).value(), job.main.Tesv.abPassword);
    module.szUserName1.Assign(text);
    module.szUserName2.Assign(text);
    module.wszUserName.Assign(wide);
    module.wszNoticeAddress.Assign(wide + u"\u010A\u0122"); // narrowed, these are a line feed and a quote
    module.szAccountId.Assign(text);
    module.szShortLoginName.Assign(text);
    module.szShortLoginPassword.Assign(secret);

    const auto sendAll = [&] {
        for (const auto sender : {&CPDLInit::SendPJL_JOBNAME, &CPDLInit::SendJobName, &CPDLInit::SendPJL_DOMAINNAME,
                                  &CPDLInit::SendPJL_RDYMSG, &CPDLInit::SendPJL_SETHOLD,
                                  &CPDLInit::SendPJL_SETKJOBMANAGERCODE, &CPDLInit::SendJobFinishNotice,
                                  &CPDLInit::SendPJL_SETLOGIN, &CPDLInit::SendUserNameUtf8, &CPDLInit::SendPJL_EOJ})
            std::invoke(sender, *job.header, &job.host);
        module.bTesvLogin = 1;
        job.header->SendPJL_SETTESV2(&job.host);
        job.header->SendUserName(&job.host);
        module.bTesvLogin = 0;
    };
    sendAll();

    job.settings.bSharedValueStore = true;
    job.main.dwStorage.mode = StorageMode::Private;
    for (const char16_t* pszName :
         {u"QvJobEmailClient", u"QvJobAccountClient", u"QvUserLoginIDClient", u"QvROLBUserID"})
        SetUserValue(job, pszName, TextValue(text));
    for (const char16_t* pszName : {u"QvPrivatePrintAccessCode", u"QvROLBPassword"})
        SetUserValue(job, pszName, TextValue(secret));
    SetUserValue(job, u"QvUserLoginPassClient", CCodeScrambler().Scramble(secret, 130).value());
    sendAll();
    SendFurtherLines(job, text, secret, wide);
    return job.host.TakeStream();
}

std::string SendEverything(Job& job, const std::string& text, const std::string& secret)
{
    return SendEverything(job, text, secret, Widen(text));
}

// The stream with every well-formed value taken out.
std::string Commands(std::string stream)
{
    for (const char* pszLine : {
             R"re((KLOGINID=|KLOGINPWD=|TESVLOGINID=|KUSERBOXPASSWORD=)"([^"\\\x00-\x1F]|\\["\\])*"\r\n)re",
             R"re((=)"[^"\x00-\x1F]*"\r\n)re",
             R"re((MBOX=|MJOBMANAGERCODE=|KLOCKKEY=)[^ "\x00-\x1F]* ?\r\n)re",
             R"re((PRINTERMODEL=)[^\x00-\x1F]*\n)re",
         })
        stream = std::regex_replace(stream, std::regex(pszLine), "$1\n");
    return stream;
}

TEST(OutsideText, CannotAddOrEndACommand)
{
    const auto commandsWith = [](const std::string& text) {
        Job job;
        return Commands(SendEverything(job, text, text));
    };
    const std::string commands = commandsWith("clean");
    EXPECT_THAT(commands, testing::Not(testing::HasSubstr("\"")));
    for (const char* pszAttack : {"\"\r\n@PJL RESET\r\n", "\n@PJL X", "\033%-12345X", "a\" B=\"", "a\\\r\"b"})
        EXPECT_EQ(commandsWith(pszAttack), commands) << pszAttack;
}

// Read as a device reads them, with their escapes undone, the values of all these lines end at their own closing
// quotes, which a device would otherwise take for an escaped byte behind a lone backslash at their end: the backslash
// itself, or the second byte of a double-byte character.
TEST(OutsideText, EndsEveryQuotedValueWhereADeviceLooks)
{
    struct Row {
        uint32_t nCodePage;
        std::string text;
        std::u16string wide;
    };
    const Row rows[] = {
        {CodePage::Western, "ops\\", u"ops\\"},
        {CodePage::Western, "ops\\\\", u"ops\\\\"},
        {CodePage::Western, "a\\b\\\\\\", u"a\\b\\\\\\"},
        {CodePage::Japanese, "ops\\", u"ops\\"},
        {CodePage::Japanese, "\x95\x5C", u"\u8868"},
        {CodePage::Japanese, "\x88\xEA\x97\x97\x95\x5C", u"\u4E00\u89A7\u8868"},
        {CodePage::Japanese, "\x83\x41\x83\x8B\x83\x74\x83\x48\x83\x93\x83\x5C",
         u"\u30A2\u30EB\u30D5\u30A9\u30F3\u30BD"},
    };
    for (const bool bUtf8Names : {false, true}) {
        for (const Row& row : rows) {
            Job job(PdlId::Pdf, row.nCodePage);
            job.model.Set(ModelCap::Utf8Names, bUtf8Names);
            const std::string stream = SendEverything(job, row.text, row.text, row.wide);
            EXPECT_THAT(AsADeviceReadsIt(stream), testing::Not(testing::Contains("no end of the value")))
                << HexEncode(AsBytes(row.text)) << (bUtf8Names ? " on a device of UTF-8 names" : "");
        }
    }
}

TEST(OutsideText, NoSecretReachesTheTrace)
{
    Job job;
    job.machine.SetTrace(true);
    EXPECT_THAT(SendEverything(job, "public", "secret"), testing::HasSubstr("secret"));
    EXPECT_THAT(job.machine.system.debugLines, testing::Contains(testing::HasSubstr("public")));
    EXPECT_THAT(job.machine.system.debugLines, testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace dodezo::test
