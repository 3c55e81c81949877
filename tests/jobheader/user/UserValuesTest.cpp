#include "jobheader/SenderCases.h"

#include <utility>

namespace dodezo::test {
namespace {

using platform::Hive;
using testing::ElementsAre;

JobSetUp StoredUnder(const std::u16string& printer, Hive hive = Hive::CurrentUser)
{
    return [=](Job& job) {
        job.machine.registry.Set(hive, DriverUserKey + u"\\" + printer, u"Value", TextValue(ToUtf8(printer)));
    };
}

TEST(UserValues, AreFoundUnderTheNameThatThePrinterHasInThisProcess)
{
    // With the fallback to the impersonated user's hive, and without.
    const auto read = [](Job& job) {
        return Format("%s|%s", StoredText(job.header->GetJobAccountID("Value", &job.host)),
                      StoredText(job.header->GetUserRegValue("Value", &job.host)));
    };
    const auto common = [](Job& j) {
        SetBridgeName(j, u"bridged");
        StoredUnder(u"bridged")(j);
        StoredUnder(u"second")(j);
    };
    const auto impersonated = StoredUnder(u"printhost", Hive::ImpersonatedUser);
    ExpectAnswers<std::string>(read, common,
                               {
                                   {{}, "|"},
                                   {[](Job& j) {
                                        j.settings.printerName = u"\\\\server\\queue";
                                        StoredUnder(u",,server,queue")(j);
                                    },
                                    ",,server,queue|,,server,queue"},
                                   {[](Job& j) {
                                        j.machine.system.programPath = u"C:\\SPLWOW64.EXE";
                                        StoredUnder(u"printhost")(j);
                                    },
                                    "bridged|bridged"},
                                   {[](Job& j) { j.settings.secondPrinterName = u"second"; }, "second|second"},
                                   {[](Job& j) {
                                        j.settings.secondPrinterName = u"second";
                                        SetUserValue(j, u"Other", {1});
                                    },
                                    "second|second"},
                                   {[](Job& j) {
                                        j.settings.secondPrinterName = u"second";
                                        SetUserValue(j, u"Value", {});
                                    },
                                    "|"},
                                   {[](Job& j) { j.settings.printerName.assign(1000, u'x'); }, "|"},
                                   {[](Job& j) { // the first name names no key
                                        j.settings.bRefusesLongTexts = true;
                                        j.settings.printerName.assign(300, u'x');
                                        j.settings.secondPrinterName = u"second";
                                    },
                                    "second|second"},
                                   {impersonated, "|"},
                                   {[&](Job& j) {
                                        impersonated(j);
                                        j.machine.system.programPath = u"C:\\PrintIsolationHost.exe";
                                    },
                                    "printhost|"},
                               });
}

// The first printer key is there but lacks the value, which is then looked for under the second name.
TEST(UserValues, NameTheSecondKeyThroughTheHostsBoundedConversions)
{
    Job job;
    job.settings.secondPrinterName = u"second";
    SetUserValue(job, u"Other", {1});
    StoredUnder(u"second")(job);
    job.settings.keyNames.bOn = true;
    job.machine.registry.bRecordsKeys = true;
    const auto calls = [&](auto read) {
        job.settings.keyNames.calls.clear();
        job.machine.registry.keyLog.clear();
        EXPECT_EQ(StoredText(read()), "second");
        return job.settings.keyNames.calls;
    };
    const auto steps = ElementsAre("GetPrinterNameW()", "ToMultiByteStringN(printhost)", "MakeKeyName(printhost)",
                                   R"(ToWideStringN(SOFTWARE\Varanda Lume\printhost))", "GetPrinterNameAltW()",
                                   "ToMultiByteStringN(second)", "MakeKeyName(second)",
                                   R"(ToWideStringN(SOFTWARE\Varanda Lume\second))", "ToWideString(Value)");
    // The driver's key is closed before a printer's is opened.
    const auto keys = ElementsAre(R"(open SOFTWARE\Varanda Lume)", R"(close SOFTWARE\Varanda Lume)",
                                  R"(open SOFTWARE\Varanda Lume\printhost)", R"(close SOFTWARE\Varanda Lume\printhost)",
                                  R"(open SOFTWARE\Varanda Lume\second)", R"(close SOFTWARE\Varanda Lume\second)");
    EXPECT_THAT(calls([&] { return job.header->GetJobAccountID("Value", &job.host); }), steps);
    EXPECT_THAT(job.machine.registry.keyLog, keys);
    EXPECT_THAT(calls([&] { return job.header->GetUserRegValue("Value", &job.host); }), steps);
    EXPECT_THAT(job.machine.registry.keyLog, keys);

    // The print bridge names the first key by the name that the user interface left for it, and asks for the host's
    // first name only to tell the second one from it.
    const std::u16string programPath = std::exchange(job.machine.system.programPath, u"C:\\SPLWOW64.EXE");
    SetBridgeName(job, u"printhost");
    EXPECT_THAT(calls([&] { return job.header->GetJobAccountID("Value", &job.host); }),
                ElementsAre("ToMultiByteStringN(printhost)", "MakeKeyName(printhost)",
                            R"(ToWideStringN(SOFTWARE\Varanda Lume\printhost))", "GetPrinterNameAltW()",
                            "GetPrinterNameW()", "ToMultiByteStringN(second)", "MakeKeyName(second)",
                            R"(ToWideStringN(SOFTWARE\Varanda Lume\second))", "ToWideString(Value)"));
    job.machine.system.programPath = programPath;

    SetBridgeName(job, u"second");
    job.settings.keyNames.calls.clear();
    job.machine.registry.keyLog.clear();
    job.header->DiscardUserValue("Value", &job.host);
    EXPECT_THAT(job.settings.keyNames.calls, ElementsAre("ToMultiByteStringN(second)", "MakeKeyName(second)",
                                                         R"(ToWideStringN(SOFTWARE\Varanda Lume\second))"));
    EXPECT_THAT(job.machine.registry.keyLog,
                ElementsAre(R"(open SOFTWARE\Varanda Lume)", R"(close SOFTWARE\Varanda Lume)",
                            R"(open SOFTWARE\Varanda Lume\second)", R"(close SOFTWARE\Varanda Lume\second)"));
}

// Each name of a printer has one key, whichever operation looks for it: the second name's too, and the name that the
// user interface left for the print bridge.
TEST(UserValues, AllFindTheKeyOfANameWhereTheUserInterfaceWroteIt)
{
    const std::pair<std::u16string, std::u16string> names[] = {
        {u"\u0152uvre", u"\u0152uvre"},                         // the byte 0x8C of code page 1252
        {std::u16string(250, u'x'), std::u16string(237, u'x')}, // cut with the path, at 259 bytes
        {u"\\\\server\\a,b", u",,server,a_b"},                  // the host makes its comma "_" before ours are made
    };
    for (const auto& [name, keyName] : names) {
        Job job;
        job.settings.secondPrinterName = name;
        StoredUnder(keyName)(job);
        EXPECT_EQ(StoredText(job.header->GetJobAccountID("Value", &job.host)), ToUtf8(keyName));
        EXPECT_EQ(StoredText(job.header->GetUserRegValue("Value", &job.host)), ToUtf8(keyName));

        SetBridgeName(job, name);
        job.header->DiscardUserValue("Value", &job.host);
        EXPECT_FALSE(HasUserValue(job, u"Value", DriverUserKey + u"\\" + keyName));
    }
}

// A key path longer than its buffer is cut where a character starts, and a name that the host refuses to convert,
// or whose path it converts to one that is not below the driver's key, names no key: nothing is then read or deleted
// outside the printer's key, in the driver's own, a key beside it or the hive's root.
TEST(UserValues, AreReadAndDeletedInThePrintersKeyOnly)
{
    struct Case : LongPrinterName {
        std::optional<std::u16string> widePath; // what the host makes of the key path, if not its conversion
    };
    std::vector<Case> cases;
    for (LongPrinterName& name : LongPrinterNames())
        cases.push_back({std::move(name), std::nullopt});
    for (const char16_t* pszPath : {u"", u"SOFTWARE\\Varanda Lumen\\x", u"SOFTWARE\\Varanda Lume\\"})
        cases.push_back({{u"queue", false, std::nullopt}, pszPath});
    const std::u16string elsewhere[] = {DriverUserKey, u"SOFTWARE\\Varanda Lumen\\x", u""};

    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &row - cases.data() + 1);
        Job job(PdlId::Pdf, CodePage::Japanese);
        job.settings.nCodePage = CodePage::Japanese;
        job.settings.bRefusesLongTexts = row.bRefusesLongTexts;
        job.settings.wideAnswer = row.widePath;
        job.settings.printerName = row.printer;
        for (const std::u16string& key : elsewhere)
            job.machine.registry.Set(Hive::CurrentUser, key, u"Value", TextValue("elsewhere"));
        const std::u16string key = DriverUserKey + u"\\" + row.keyName.value_or(u"");
        if (row.keyName)
            job.machine.registry.Set(Hive::CurrentUser, key, u"Value", TextValue("printer"));
        const std::string expected = row.keyName ? "printer" : "";
        EXPECT_EQ(StoredText(job.header->GetJobAccountID("Value", &job.host)), expected);
        EXPECT_EQ(StoredText(job.header->GetUserRegValue("Value", &job.host)), expected);

        // Where no key can be named, the host is asked to delete the value.
        SetBridgeName(job, row.printer);
        job.settings.userValues["Value"] = {1};
        job.header->DiscardUserValue("Value", &job.host);
        EXPECT_EQ(job.settings.userValues.empty(), !row.keyName);
        EXPECT_FALSE(row.keyName && HasUserValue(job, u"Value", key));
        for (const std::u16string& other : elsewhere)
            EXPECT_TRUE(HasUserValue(job, u"Value", other)) << ToUtf8(other);
    }
}

TEST(UserValues, AreDeletedByTheHostWhenNoPrinterNameWasLeft)
{
    Job job;
    SetUserValue(job, u"Value", {1});
    job.settings.userValues["Value"] = {1};
    job.header->DiscardUserValue("Value", &job.host);
    EXPECT_TRUE(HasUserValue(job, u"Value"));
    EXPECT_TRUE(job.settings.userValues.empty());

    SetBridgeName(job, u"printhost");
    job.header->DiscardBridgePrinterName();
    job.settings.userValues["Value"] = {1};
    job.header->DiscardUserValue("Value", &job.host);
    EXPECT_FALSE(HasUserValue(job, u"Value"));
    EXPECT_FALSE(job.settings.userValues.empty());
}

} // namespace
} // namespace dodezo::test
