#include "jobheader/SenderCases.h"

namespace dodezo::test {
namespace {

void NamePlainly(Job& job)
{
    job.host.documentName = u"Report";
    job.main.bPlainJobName = 1;
}

TEST(Framing, OpensAndClosesAJobUnderOneName)
{
    const auto frame = [](Job& job) {
        const std::string start = job.Sent(&CPDLInit::SendPJL_JOBNAME);
        job.host.documentName = u"Another";
        return start + job.Sent(&CPDLInit::SendPJL_EOJ);
    };
    const auto named = [](const std::string& name) {
        return "@PJL JOB NAME=\"" + name + "\"\r\n@PJL EOJ NAME=\"" + name + "\"\r\n";
    };
    const std::string clearPanel = "@PJL RDYMSG DISPLAY=\"\"\r\n";
    const auto utf8Device = [](Job& j) { j.model.Set(ModelCap::Utf8Names); };

    ExpectAnswers<std::string>(
        frame, NamePlainly,
        {
            {{}, named("Report") + clearPanel},
            {[](Job& j) { j.host.documentName.reset(); }, named("") + clearPanel},
            {[](Job& j) { j.model.Set(ModelCap::NoReadyMessage); }, named("Report")},
            {[](Job& j) { j.model.Set(ModelCap::NoPanelMessages); }, named("Report")},
            {[](Job& j) { j.model.Set(ModelField::FamilyCode, 14); }, ""},
            {[&](Job& j) {
                 utf8Device(j);
                 j.settings.bHasMain = false;
             },
             ""},
            {[&](Job& j) {
                 utf8Device(j);
                 j.host.documentName = u"Café";
             },
             named("Caf\xC3\xA9") + clearPanel},
            // An early system gives the document's name in ANSI, a byte for each unit.
            {[&](Job& j) {
                 utf8Device(j);
                 j.machine.system.version.bNtFamily = false;
                 j.host.documentName = u"CAF\xC9\x99 Speisekarte";
             },
             named("CAF\xC3\x89\xE2\x84\xA2 Speisekarte") + clearPanel},
            {[&](Job& j) {
                 utf8Device(j);
                 j.main.szJobNameOverride.Assign("Caf\xE9");
             },
             named("Caf\xC3\xA9") + clearPanel},
            {[](Job& j) { j.main.szJobNameOverride.Assign("Caf\xE9"); }, named("Caf\xE9") + clearPanel},
            {[](Job& j) { j.main.szJobNameOverride.Assign("a\\b"); }, named("a\\b") + clearPanel},
            {[](Job& j) { j.main.szJobNameOverride.Assign("Plans\\\\"); }, named("Plans\\\\") + clearPanel},
            {[](Job& j) { j.main.szJobNameOverride.Assign("Plans\\"); }, named("Plans\\\\") + clearPanel},
            {[&](Job& j) {
                 utf8Device(j);
                 UseCodePage(j, 932);
                 j.main.szJobNameOverride.Assign("\x95\x5C");
             },
             named("\x95\x5C\x5C") + clearPanel},
            {[&](Job& j) {
                 utf8Device(j);
                 j.main.dwJobNameEntered.bOn = 1;
                 j.main.szJobName.Assign("Caf\xE9");
             },
             named("Caf\xE9") + clearPanel},
            {[](Job& j) {
                 UseCodePage(j, 932);
                 j.main.dwJobNameEntered.bOn = 1;
                 j.main.szJobName.Assign("\x95\x5C");
             },
             named("\x95\x5C\x5C") + clearPanel},
        });
}

// A name sent as typed gets one more backslash only where the bytes that go out end in an odd run of them, after
// every rule and filter, so that the device finds the stamp, the suffix and the closing quote; cuts leave room for
// that escape.
TEST(Framing, GivesTheDeviceTheNameThatWasTypedOrCut)
{
    const auto frame = [](Job& job) {
        return AsADeviceReadsIt(job.Sent(&CPDLInit::SendPJL_JOBNAME) + job.Sent(&CPDLInit::SendJobName) +
                                job.Sent(&CPDLInit::SendPJL_EOJ));
    };
    const auto read = [](const std::string& name) {
        return std::vector<std::string>{"@PJL JOB NAME=" + name, "@PJL SET JOBNAME=" + name, "@PJL EOJ NAME=" + name,
                                        "@PJL RDYMSG DISPLAY="};
    };
    const auto entered = [](const std::string& name, uint32_t nCodePage, bool bStamped) {
        return [=](Job& j) {
            UseCodePage(j, nCodePage);
            j.main.dwJobNameEntered.bOn = 1;
            j.main.szLongJobName.Assign(name);
            j.main.bPlainJobName = !bStamped;
        };
    };
    const auto overridden = [](const std::string& name, uint32_t nCodePage, bool bStamped) {
        return [=](Job& j) {
            UseCodePage(j, nCodePage);
            j.main.szJobNameOverride.Assign(name);
            j.main.bPlainJobName = !bStamped;
        };
    };
    const auto document = [](const std::u16string& name, bool bStamped) {
        return [=](Job& j) {
            UseCodePage(j, CodePage::Japanese);
            j.host.documentName = name;
            j.main.bPlainJobName = !bStamped;
        };
    };
    const auto onEarlyHost = [](const JobSetUp& setUp) {
        return [=](Job& j) {
            setUp(j);
            j.model.Set(ModelCap::Utf8Names);
            j.settings.dwEnvironmentCode = 3;
        };
    };
    const auto enteredAndOverridden = [](const std::string& name) {
        return [=](Job& j) {
            UseCodePage(j, CodePage::Japanese);
            j.main.dwJobNameEntered.bOn = 1;
            j.main.szLongJobName.Assign("long");
            j.main.szJobNameOverride.Assign(name);
            j.main.bPlainJobName = 1;
        };
    };
    const std::string stamp = " 061524 141503007";
    const std::string suffix = "-141503-240615-001";
    ExpectAnswers<std::vector<std::string>>(
        frame, {},
        {
            {entered(std::string(128, '\\'), CodePage::Western, false), read(std::string(127, '\\'))},
            {entered("abcdefghijklmn\x95\x5C", CodePage::Japanese, true), read("abcdefghijklmn" + stamp)},
            {entered("abcdefghijklm\x95\x5C", CodePage::Japanese, true), read("abcdefghijklm\x95\x5C" + stamp)},
            {overridden("Plans\\", CodePage::Western, false), read("Plans\\")},
            {overridden("Plans\\", CodePage::Western, true), read("Plans\\" + stamp)},
            {overridden("\x95\x5C", CodePage::Japanese, false), read("\x95\x5C")},
            {overridden("\x95\x5C", CodePage::Japanese, true), read("\x95\x5C" + stamp)},
            {document(u"abc\\", false), read("abc\\")},
            {document(u"abc\\", true), read("abc\\" + stamp)},
            {overridden("a\\b", CodePage::Western, true), read("ab" + stamp)},
            {overridden("Budget \"Q3\" final", CodePage::Western, true), read("Budget Q3 final" + stamp)},
            {overridden("Plans\\\\", CodePage::Western, true), read("Plans\\" + stamp)},
            {overridden("abcdefghijklmn\\", CodePage::Western, true), read("abcdefghijklmn\\" + stamp)},
            {overridden("abcdefghijklmno\\", CodePage::Western, true), read("abcdefghijklmno" + stamp)},
            {overridden(std::string(79, 'a') + "\\", CodePage::Western, false), read(std::string(79, 'a'))},
            {overridden(std::string(79, 'a') + "\\", CodePage::Japanese, false), read(std::string(79, 'a'))},
            {overridden(std::string(14, 'a') + "\x95\x5C", CodePage::Japanese, true),
             read(std::string(14, 'a') + stamp)},
            {Numbered(overridden("Plans\\", CodePage::Western, false)), read("Plans\\" + suffix)},
            {Numbered(document(u"abc\\", false)), read("abc\\" + suffix)},
            {Numbered(overridden("abcdefghijklm\\", CodePage::Western, true)), read("abcdefghijklm\\" + stamp)},
            {overridden("x\\\x95\x5C", CodePage::Japanese, false), read("x\x95\x5C")},
            {document(u"abc\\\x7F", false), read("abc\\")},
            {InBox(Numbered(overridden("Plans\\", CodePage::Western, false))), read("Plans_" + suffix)},
            {InBox(Numbered(overridden(std::string(62, 'a') + "\\", CodePage::Western, false))),
             read(std::string(62, 'a') + "_" + suffix)},
            {InBox(overridden(std::string(79, 'a') + "\\", CodePage::Western, false)),
             read(std::string(79, 'a') + "_")},
            {InBox(Numbered(enteredAndOverridden("\x95\x5C"))), read("\x95\x5C" + suffix)},
            {onEarlyHost(overridden("Plans\\\x96", CodePage::Western, false)), read("Plans\\")},
            {onEarlyHost(overridden("Plans\\\x96", CodePage::Western, true)), read("Plans\\" + stamp)},
            {onEarlyHost(overridden("\x96", CodePage::Western, false)), read("No JobName")},
            {onEarlyHost([](Job& j) {
                 NamePlainly(j);
                 j.host.documentName = u"\t";
             }),
             read("No JobName")},
            {onEarlyHost(overridden("\x96", CodePage::Western, true)), read(stamp)},
            {onEarlyHost(Numbered(overridden("\x96", CodePage::Western, false))), read(suffix)},
            {[](Job& j) {
                 j.host.documentName = u"Report";
                 j.main.wPdlId = static_cast<uint16_t>(PdlId::Pdf);
                 j.module.wPdfOutput.bSaveToFile = j.module.dwSaveOptions.bAutoSave = 1;
                 j.module.dwSaveOptions.fileName = FileNameChoice::DateAndTime;
                 j.module.szDateStamp.Assign("_010203_04050600\\"); // only a broken record holds that
             },
             read("Report_010203_04050600\\")},
        });
}

TEST(Framing, ExitsAndEntersALanguage)
{
    EXPECT_EQ(Job().Sent(&CPDLInit::SendUEL), "\033%-12345X");
    ExpectSent(&CPDLInit::SendPJL_ENTERLANGUAGE, {},
               {
                   {{}, "@PJL ENTER LANGUAGE=PDF \r\n"},
                   {[](Job& j) { j.Restart(PdlId::PclVariant); }, "@PJL ENTER LANGUAGE=PCL \r\n"},
                   {[](Job& j) { j.Restart(PdlId::Dozav); }, "@PJL ENTER LANGUAGE=DOZAV \r\n"},
                   {[](Job& j) { j.settings.bHasMain = false; }, "@PJL ENTER LANGUAGE=PCLXL \r\n"},
                   {[](Job& j) { j.Restart(PdlId{4}); }, ""},
               });
}

TEST(Framing, NamesTheDomainOfADomainAccount)
{
    const auto account = [](const char* pszName) {
        return [=](Job& j) { j.machine.system.dnsAccount = {pszName, 0}; };
    };
    ExpectSent(&CPDLInit::SendPJL_DOMAINNAME, {},
               {
                   {{}, ""},
                   {account("ada"), ""},
                   {[](Job& j) {
                        j.machine.system.dnsAccount = {"", 1355};
                    },
                    ""},
                   {account("caf\xE9.example\\ada"), "@PJL COMMENT=\"USERDOMAIN:caf\xE9.example;\"\r\n"},
                   {[&](Job& j) {
                        account("caf\xE9\\ada")(j);
                        j.model.Set(ModelCap::Utf8Names);
                    },
                    "@PJL COMMENT=\"USERDOMAIN:caf\xC3\xA9;\"\r\n"},
                   {[&](Job& j) {
                        account("\x95\x5C.jp\\ada")(j);
                        UseCodePage(j, 932);
                    },
                    "@PJL COMMENT=\"USERDOMAIN:\x95\x5C.jp;\"\r\n"},
               });
}

TEST(Framing, ShowsTheOwnerOnThePanel)
{
    const auto shown = [](const std::string& name) { return "@PJL RDYMSG DISPLAY=\"" + name + "\"\r\n"; };
    const auto second = [](const char* pszName) {
        return [=](Job& j) {
            j.module.wPanelUserSource = OwnerNameSource::UserName2;
            j.module.szUserName2.Assign(pszName);
        };
    };
    const auto common = [](Job& j) {
        NamePlainly(j);
        SetLogonName(j, u"logon");
        j.module.dwJobFlags.bReadyMessage = 1;
        j.module.wPanelUserSource = OwnerNameSource::UserName1;
        j.model.Set(ModelCap::UserNameFromSystem);
    };
    ExpectSent(&CPDLInit::SendPJL_RDYMSG, common,
               {
                   {{}, shown("ada")},
                   {[](Job& j) { j.module.dwJobFlags.bReadyMessage = 0; }, ""},
                   {[](Job& j) { j.model.Set(ModelCap::NoPanelMessages); }, ""},
                   {[](Job& j) { j.module.szUserName1.Assign("Grace"); }, shown("Grace")},
                   {[](Job& j) { j.model.Set(ModelCap::LogonNameFromRegistry); }, shown("logon")},
                   {[](Job& j) { j.model.Set(ModelCap::UserNameFromSystem, false); }, shown("")},
                   {[](Job& j) { j.machine.system.userName.reset(); }, shown("No UserName")},
                   {[](Job& j) {
                        j.machine.system.userName.reset();
                        j.model.Set(ModelField::FamilyCode, 7);
                    },
                    shown("Unknown")},
                   {[](Job& j) { j.module.wPanelUserSource = {}; }, shown("Report")},
                   {[](Job& j) {
                        j.module.wPanelUserSource = {};
                        j.main.szJobNameOverride.Assign("Plans\\");
                    },
                    shown("Plans\\\\")},
                   {[](Job& j) {
                        j.module.wPanelUserSource = {};
                        j.model.Set(ModelCap::Utf8Names);
                        j.main.szJobNameOverride.Assign("CAF\xC9");
                    },
                    shown("CAF\xC9")},
                   {second("Zoë"), shown("Zoë")},
                   // The device undoes escapes here as on the job lines, which this line may share the name with.
                   {second("ops\\"), shown("ops\\\\")},
                   {second("ops\\\\"), shown("ops\\\\")},
                   {second("a\\b"), shown("a\\b")},
                   {[](Job& j) {
                        UseCodePage(j, CodePage::Japanese);
                        j.machine.system.userName = u"山田表";
                    },
                    shown("\x8E\x52\x93\x63\x95\x5C\x5C")},
                   {second("山田"), ""},
                   // What the panel cannot show is judged once the guard has dropped the control byte.
                   {second("\xC3\x01\xC3\xE6\x97\xA5"), ""},
                   {[&](Job& j) {
                        second("山田")(j);
                        j.model.Set(ModelCap::AnyReadyMessage);
                    },
                    shown("山田")},
               });
}

TEST(Framing, TakesTheUserNameFromTheFirstSourceThatHasOne)
{
    const auto line = [](const std::string& name) { return "@PJL SET USERNAME=\"" + name + "\"\r\n"; };
    const auto wide = [](Job& j) {
        j.module.bUseWideUserName = 1;
        j.module.wszUserName.Assign(std::u16string(200, u'山'));
    };
    const auto logon = [](Job& j) {
        j.model.Set(ModelCap::LogonNameFromRegistry);
        j.model.Set(ModelCap::UserNameFromSystem);
    };
    ExpectSent(&CPDLInit::SendUserName, [](Job& j) { j.machine.system.userName = u"Zoë"; },
               {
                   {{}, line("No UserName")},
                   {[](Job& j) { j.model.Set(ModelCap::UserNameFromSystem); }, line("Zo\xC3\xAB")},
                   {logon, line("")},
                   {[&](Job& j) {
                        logon(j);
                        SetLogonName(j, u"logon");
                    },
                    line("logon")},
                   // The name is read into 31 bytes, its end among them.
                   {[&](Job& j) {
                        logon(j);
                        SetLogonName(j, u"alexandra.lindqvist@contoso.se");
                    },
                    line("alexandra.lindqvist@contoso.se")},
                   {[&](Job& j) {
                        logon(j);
                        SetLogonName(j, u"alexandra.lindqvist@contoso.com");
                    },
                    line("")},
                   {[&](Job& j) {
                        logon(j);
                        j.module.szUserName1.Assign("Zo\xEB");
                    },
                    line("Zo\xEB")},
                   {[](Job& j) { j.module.szUserName1.Assign("a\"b"); }, line("")},
                   {wide, line(ToUtf8(std::u16string(170, u'山')))},
                   {[&](Job& j) {
                        wide(j);
                        j.module.bTesvLogin = 1;
                    },
                    line("No UserName")},
               });
}

} // namespace
} // namespace dodezo::test
