#include "jobheader/SenderCases.h"
#include "jobheader/user/CCodeScrambler.h"
#include "support/TestPolicyClient.h"

namespace dodezo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

std::string Login(const std::string& id, const std::string& password)
{
    return "@PJL SET KLOGINID=\"" + id + "\"\r\n@PJL SET KLOGINPWD=\"" + password + "\"\r\n";
}

Bytes StoredPassword(std::string_view password)
{
    return CCodeScrambler().Scramble(password, 130).value();
}

void UseRegistry(Job& job)
{
    job.settings.bSharedValueStore = true;
}

void PrintFromBrowser(Job& job)
{
    job.settings.bUserValueStoreDisabled = true;
    job.machine.system.programPath = u"C:\\Programs\\IEXPLORE.EXE";
}

TEST(Accounting, TakesTheIdFromTheStoreInUse)
{
    const auto account = [](const std::string& id) { return "@PJL SET KJOBMANAGERCODE=\"" + id + "\"\r\n"; };
    const auto common = [](Job& j) {
        j.model.Set(ModelCap::JobAccounting);
        j.model.Set(ModelCap::AccountCode);
        j.module.dwJobFlags.bJobAccounting = j.module.bJobAccountFromUser = 1;
        j.module.szAccountId.Assign("42");
        j.settings.userValues["QvJobAccountClient"] = TextValue("host");
    };
    const auto clientUsed = [](Job& j) { SetUserValue(j, u"QvUseJobAccountClient", {1}); };
    ExpectSent(&CPDLInit::SendPJL_SETKJOBMANAGERCODE, common,
               {
                   {{}, account("host")},
                   {[](Job& j) { j.module.bJobAccountFromUser = 0; }, account("42")},
                   {[](Job& j) { j.module.dwJobFlags.bJobAccounting = 0; }, ""},
                   {[](Job& j) { j.model.Set(ModelCap::AccountCode, false); }, ""},
                   {[](Job& j) { j.module.szAccountId.Assign(""); }, ""},
                   {[&](Job& j) {
                        j.module.szAccountId.Assign("");
                        clientUsed(j);
                    },
                    account("host")},
                   {UseRegistry, account("42")},
                   {[](Job& j) {
                        UseRegistry(j);
                        SetUserValue(j, u"QvJobAccountClient", TextValue("a\\34567890123456789"));
                    },
                    account("a\\3456789012345")},
                   // What the user typed is cut between the characters of the code page that it seems to be in.
                   {[](Job& j) {
                        UseRegistry(j);
                        SetUserValue(j, u"QvJobAccountClient", TextValue(std::string(14, 'a') + "é"));
                    },
                    account(std::string(14, 'a'))},
                   {[](Job& j) {
                        UseCodePage(j, CodePage::Japanese);
                        UseRegistry(j);
                        SetUserValue(j, u"QvJobAccountClient", TextValue(std::string(14, 'a') + "\x95\x5C"));
                    },
                    account(std::string(14, 'a'))},
                   {PrintFromBrowser, account("host")},
                   {[&](Job& j) {
                        PrintFromBrowser(j);
                        clientUsed(j);
                    },
                    account("42")},
                   {[](Job& j) {
                        PrintFromBrowser(j);
                        j.machine.system.version = {6, 1, true};
                    },
                    account("42")},
               });

    Job job;
    common(job);
    UseRegistry(job);
    SetBridgeName(job, u"printhost");
    job.Sent(&CPDLInit::SendPJL_SETKJOBMANAGERCODE);
    EXPECT_FALSE(HasUserValue(job, u"PrinterName", DriverUserKey));
}

TEST(UserLogin, TakesNameAndPasswordFromTheStoreInUse)
{
    const auto common = [](Job& j) {
        j.module.bUserLogin = 1;
        j.module.szShortLoginName.Assign("a\"da");
        j.module.szShortLoginPassword.Assign("p\\w");
        j.module.szLongLoginName.Assign("long");
        j.module.szLongLoginPassword.Assign("long pw");
        j.module.szExtendedLoginName.Assign("extended");
        j.model.wLoginForm = 1;
    };
    const auto inHost = [](Job& j) {
        j.settings.userValues = {{"QvUserLoginIDClient", TextValue("host")},
                                 {"QvUserLoginPassClient", StoredPassword("host pw")}};
    };
    const auto inRegistry = [](Job& j) {
        UseRegistry(j);
        SetUserValue(j, u"QvUserLoginIDClient", TextValue("registry"));
        SetUserValue(j, u"QvUserLoginPassClient", StoredPassword("registry pw"));
    };
    const auto inBrowser = [&](Job& j) {
        inHost(j);
        PrintFromBrowser(j);
    };
    ExpectSent(
        &CPDLInit::SendPJL_SETLOGIN, common,
        {
            {{}, Login("long", "long pw")},
            {[](Job& j) { j.module.bTesvLogin = 1; }, ""},
            {[](Job& j) { j.model.wLoginForm = 0; }, Login("a\\\"da", "p\\\\w")},
            {[](Job& j) { j.model.wExtendedLoginName = 1; }, Login("extended", "long pw")},
            {[&](Job& j) {
                 inHost(j);
                 j.model.wLoginForm = 2;
             },
             Login("", "")},
            {inHost, Login("host", "host pw")},
            {[&](Job& j) {
                 inHost(j);
                 j.module.bLoginPasswordFromSettings = 1;
                 j.settings.userValues["QvUserLoginPassClient"] = TextValue("clear");
             },
             Login("long", "clear")},
            {[](Job& j) { j.settings.userValues["QvUserLoginPassClient"] = StoredPassword(std::string(130, 'x')); },
             Login("long", "")},
            {[&](Job& j) {
                 inHost(j);
                 UseRegistry(j);
             },
             Login("long", "long pw")},
            {[&](Job& j) {
                 inBrowser(j);
                 inRegistry(j);
             },
             Login("registry", "registry pw")},
            {inBrowser, Login("long", "host pw")},
            {[&](Job& j) {
                 inBrowser(j);
                 j.model.wExtendedLoginName = 1;
                 j.model.wLoginForm = 0;
             },
             Login("host", "p\\\\w")},
            {[&](Job& j) {
                 inBrowser(j);
                 SetUserValue(j, u"QvUseUserLoginClient", {1});
             },
             Login("long", "long pw")},
        });
}

struct PrintManagementLogin : testing::Test {
    PrintManagementLogin()
    {
        job.module.bTesvEnabled = job.module.bTesvLogin = 1;
        job.main.Tesv.wszUsernameTesv.Assign(u"DESK\\Zoë");
        std::ranges::copy(StoredPassword("p\\w"), job.main.Tesv.abPassword);
    }

    // A model that keeps the login in the client's store, which is told the printer's key.
    void UsePolicyStore()
    {
        job.model.Set(ModelField::ModelClass, 2);
        job.model.Set(ModelCap::WideModelCode);
        job.model.wModelCode = 21;
    }

    std::string Sent()
    {
        client.calls.clear();
        std::string lines = job.Sent(&CPDLInit::SendPJL_SETTESV2);
        EXPECT_EQ(job.machine.loader.nLoaded, 0);
        return lines;
    }

    Job job;
    TestPolicyClient client{job.settings};
};

TEST_F(PrintManagementLogin, PrefersWhatTheUserTyped)
{
    EXPECT_EQ(Sent(), Login("DESK\\\\Zoë", "p\\w"));
    EXPECT_THAT(client.calls, ElementsAre("GetClass(ZRPC60_EN.dll)", "Release(1)"));

    SetUserValue(job, u"QvROLBUserID", TextValue("typed"));
    SetUserValue(job, u"QvROLBPassword", TextValue("typed pw"));
    job.module.bPolicyDialogOption = 1;
    EXPECT_EQ(Sent(), Login("typed", "typed pw") + "@PJL SET SITESERVERIP=\"\"\r\n");

    job.module.dwPolicyDialogForm = 1;
    job.settings.hostValues["QvPyxSiteServerHost"] = WideValue(u"10.0.0.1");
    EXPECT_EQ(Sent(), Login("DESK\\\\Zoë", "p\\w") + "@PJL SET SITESERVERIP=\"10.0.0.1\"\r\n");
}

TEST_F(PrintManagementLogin, AsksThePolicyStoreOnModelsThatHaveOne)
{
    UsePolicyStore();
    client.values[PolicyValue::RegistryPassword] = WideValue(u"policy pw");
    const std::string setPath = R"(SetValue(8, HKEY_CURRENT_USER\SOFTWARE\Varanda Lume\printhost\PolicyManager))";

    EXPECT_EQ(Sent(), Login("DESK\\\\Zoë", "policy pw"));
    EXPECT_THAT(client.calls, ElementsAre("GetClass(ZRPC60_EN.dll)", setPath, "GetValue(19, 260)", "Release(1)"));

    SetUserValue(job, u"QvROLBPassword", TextValue("typed pw"));
    EXPECT_EQ(Sent(), Login("DESK\\\\Zoë", "typed pw"));
    EXPECT_THAT(client.calls, ElementsAre("GetClass(ZRPC60_EN.dll)", setPath, "Release(1)"));

    // The host puts the root of the path in front.
    job.settings.registryRoot = u"HKCU\\";
    Sent();
    EXPECT_THAT(client.calls, Contains(R"(SetValue(8, HKCU\SOFTWARE\Varanda Lume\printhost\PolicyManager))"));
}

TEST_F(PrintManagementLogin, NamesThePolicyKeyThroughTheWholeTextConversions)
{
    UsePolicyStore();
    job.settings.keyNames.bOn = true;
    Sent();
    // The user's typed login is looked for afterwards, under a key named through the N forms.
    EXPECT_THAT(job.settings.keyNames.calls,
                ElementsAre("GetPrinterNameW()", "ToMultiByteString(printhost)", "MakeKeyName(printhost)",
                            R"(ToWideString(SOFTWARE\Varanda Lume\printhost))", R"(PrependRootW(HKEY_CURRENT_USER\))",
                            "GetPrinterNameW()", "ToMultiByteStringN(printhost)", "MakeKeyName(printhost)",
                            R"(ToWideStringN(SOFTWARE\Varanda Lume\printhost))", "GetPrinterNameAltW()"));
}

// Where the printer's key cannot be created, the client is given the key of its second name, named through the same
// conversions, when that name differs from the one that the key was named by.
TEST_F(PrintManagementLogin, TakesTheSecondNamesKeyWhereThePrintersCannotBeCreated)
{
    UsePolicyStore();
    job.module.dwPolicyDialogForm = 1; // so that no typed login is looked for
    job.machine.registry.readOnlyKeys = {PrinterUserKey};
    job.settings.keyNames.bOn = true;
    const auto setPath = [](std::string_view key) {
        return Format(R"(SetValue(8, HKEY_CURRENT_USER\SOFTWARE\Varanda Lume\%s\PolicyManager))", key);
    };
    const std::vector<std::string> firstKey = {
        "GetPrinterNameW()", "ToMultiByteString(printhost)", "MakeKeyName(printhost)",
        R"(ToWideString(SOFTWARE\Varanda Lume\printhost))", "GetPrinterNameAltW()"};
    const std::string root = R"(PrependRootW(HKEY_CURRENT_USER\))";

    Sent();
    EXPECT_THAT(client.calls, Contains(setPath("printhost")));
    std::vector<std::string> expected = firstKey;
    expected.push_back(root);
    EXPECT_EQ(job.settings.keyNames.calls, expected);

    job.settings.secondPrinterName = u"second";
    job.settings.keyNames.calls.clear();
    Sent();
    EXPECT_THAT(client.calls, Contains(setPath("second")));
    expected = firstKey;
    expected.insert(expected.end(), {"ToMultiByteString(second)", "MakeKeyName(second)",
                                     R"(ToWideString(SOFTWARE\Varanda Lume\second))", root});
    EXPECT_EQ(job.settings.keyNames.calls, expected);
}

// Where the second name names no key either, the client is told of none, and not of the first name's key, which
// could not be created; and no root is put in front of a key that has no name.
TEST_F(PrintManagementLogin, GivesNoPathWhereTheSecondNameNamesNoKeyEither)
{
    UsePolicyStore();
    job.module.dwPolicyDialogForm = 1;
    job.machine.registry.readOnlyKeys = {PrinterUserKey};
    job.settings.nCodePage = CodePage::Japanese; // where the second name takes 300 bytes
    job.settings.bRefusesLongTexts = true;
    job.settings.keyNames.bOn = true;
    for (const std::u16string& secondName : {std::u16string(), std::u16string(150, u'\u3042')}) {
        job.settings.secondPrinterName = secondName;
        job.settings.keyNames.calls.clear();
        Sent();
        EXPECT_THAT(client.calls, Contains("SetValue(8, )")) << secondName.size();
        EXPECT_THAT(job.settings.keyNames.calls, Contains("GetPrinterNameAltW()"));
        EXPECT_THAT(job.settings.keyNames.calls, Not(Contains(StartsWith("PrependRootW("))));
    }
}

// A name that the host refuses to convert names no key, and the client is told of none.
TEST_F(PrintManagementLogin, GivesThePolicyKeyOfALongNameWhereItFits)
{
    UsePolicyStore();
    job.module.dwPolicyDialogForm = 1;
    job.settings.nCodePage = CodePage::Japanese;
    for (const auto& [printer, bRefuses, keyName] : LongPrinterNames()) {
        job.settings.printerName = printer;
        job.settings.bRefusesLongTexts = bRefuses;
        Sent();
        const std::u16string path =
            keyName ? uR"(HKEY_CURRENT_USER\SOFTWARE\Varanda Lume\)" + *keyName + uR"(\PolicyManager)" : u"";
        EXPECT_THAT(client.calls, Contains("SetValue(8, " + ToUtf8(path) + ")"));
    }
}

TEST_F(PrintManagementLogin, SendsNothingAndKeepsNothingWithoutAClientOrALogin)
{
    for (bool* pbPresent : {&client.bHasObject, &job.settings.bHasModuleManager}) {
        *pbPresent = false;
        EXPECT_EQ(Sent(), "");
        *pbPresent = true;
    }
    job.module.bTesvLogin = 0;
    EXPECT_EQ(Sent(), "");
    job.module.bTesvLogin = 1;
    job.settings.driverDirectory += u"elsewhere/";
    EXPECT_EQ(Sent(), "");
}

} // namespace
} // namespace dodezo::test
