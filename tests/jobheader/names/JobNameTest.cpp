/*
 * Tests how a job gets its name: the text comes from the document, the user's entry or an
 * override, is cleaned and escaped, cut to a size, and completed with a time stamp or a running
 * number. Most tests go through ExpectNames, which applies a base set-up and then the one of the
 * case, and compares what ModifyJobName returns. Functions such as Document, Entered and Plain
 * build these set-ups and can be nested. The last tests call the text functions of CPDLInit
 * directly.
 */
#include "jobheader/SenderCases.h"

#include "jobheader/text/PjlText.h"

namespace dodezo::test {
namespace {

// Month, day and year, then the time down to the millisecond: 17 bytes that come on top of the
// shortened name.
const std::string Stamp = "_061524_141503007";

void ExpectNames(const JobSetUp& common, std::initializer_list<JobCase<std::string>> cases)
{
    const auto pdfReport = [&](Job& job) {
        job.host.documentName = u"Report";
        job.main.wPdlId = 7;
        // Tests may pass an empty set-up, and calling an empty std::function would throw.
        if (common)
            common(job);
    };
    // The base runs before the case's own set-up, so a case can take back what the base has set,
    // as the stamped names of the running number do.
    ExpectAnswers<std::string>([](Job& job) { return job.header->ModifyJobName(&job.host); }, pdfReport, cases);
}

JobSetUp Document(const std::u16string& name)
{
    return [=](Job& job) { job.host.documentName = name; };
}

JobSetUp Entered(const std::string& name)
{
    // Fills the long field only; 86 characters of three bytes come back from it as 85, which is
    // 255 bytes. Where szJobName holds text as well, that text is used instead.
    return [=](Job& job) {
        job.main.dwJobNameEntered.bOn = 1;
        job.main.szLongJobName.Assign(name);
    };
}

JobSetUp Override(const std::string& name)
{
    // An override is used even where a name has been entered.
    return [=](Job& job) { job.main.szJobNameOverride.Assign(name); };
}

// Without the stamp, and so without the shortening that comes with it.
JobSetUp Plain(const JobSetUp& setUp)
{
    // The flag is set last, so it holds whatever the inner set-up did to it.
    return [=](Job& job) {
        setUp(job);
        job.main.bPlainJobName = 1;
    };
}

std::string Times(size_t nTimes, std::string_view text)
{
    std::string repeated;
    while (nTimes-- > 0)
        repeated += text;
    return repeated;
}

TEST(JobName, IsReworkedStepByStep)
{
    // With this flag the prefix of Word goes, even behind a leading "1 ", while that of Excel
    // stays.
    const auto stripped = [](const std::u16string& name) {
        return [=](Job& j) {
            j.host.documentName = name;
            j.main.wStripApplicationName.bOn = 1;
        };
    };
    // Of a plain document name, 49 characters stay whole, 50 come back as 35 and 100 as 49. Where
    // the 49th and 50th units form a pair, the cut moves before it, to 48. A tab or a quote
    // empties a document name altogether, whereas an override only loses its quote.
    ExpectNames([](Job& j) { j.main.bPlainJobName = 1; },
                {
                    {Document(std::u16string(49, u'a')), std::string(49, 'a')},
                    {Document(std::u16string(50, u'a')), std::string(35, 'a')},
                    {Document(std::u16string(100, u'a')), std::string(49, 'a')},
                    {Document(std::u16string(48, u'a') + u"😀" + std::u16string(20, u'a')), std::string(48, 'a')},
                    {Document(u"C:\\Zoë"), "C:\\\\Zoë"},
                    {Document(u"a\tb"), ""},
                    {Document(u"a\"b"), ""},
                    {[](Job& j) {
                         // Outside the NT family the name goes out in the ANSI code page, where ë
                         // is the single byte 0xEB.
                         j.machine.system.version.bNtFamily = false;
                         j.host.documentName = u"Zoë";
                     },
                     "Zo\xEB"},
                    {[](Job& j) {
                         // 一 has no ANSI form here, so the name ends before it and the c is lost
                         // too.
                         j.machine.system.version.bNtFamily = false;
                         j.host.documentName = u"ab一c";
                     },
                     "ab"},
                    {Document(u"Microsoft Word - Budget"), "Microsoft Word - Budget"},
                    {stripped(u"1 Microsoft Word - Budget"), "Budget"},
                    {stripped(u"Microsoft Excel - Budget"), "Microsoft Excel - Budget"},
                    {[&](Job& j) {
                         stripped(u"Microsoft Word - " + std::u16string(250, u'a'))(j);
                         j.machine.system.version.bNtFamily = false;
                     },
                     std::string(239, 'a')},
                    // The doubling ends at the first backslash that does not fit, and takes nothing after it.
                    {[&](Job& j) {
                         // The case above shows room for 239 bytes. The 238 letters leave one, but
                         // a doubled backslash needs two.
                         stripped(u"Microsoft Word - " + std::u16string(238, u'a') + u"\\b")(j);
                         j.machine.system.version.bNtFamily = false;
                     },
                     std::string(238, 'a')},
                    {Override("a\\b\"c"), "a\\bc"},
                    {Entered(Times(86, "山")), Times(85, "山")},
                    {[](Job& j) {
                         // szJobName wins over the long name. Of its 41 backslashes 40 come
                         // through, doubled to 80 bytes.
                         Entered("long")(j);
                         j.main.szJobName.Assign(std::string(41, '\\'));
                     },
                     std::string(80, '\\')},
                    {InBox(Document(u"a*/:<>?|\\é")), "a_________é"},
                    {InBox(Document(u"")), "Unknown"},
                    {InBox([](Job& j) {
                         // The underscores are put in after the doubling, so | leaves one and the
                         // backslash two. The byte 0x5C inside 表 belongs to a character: it is
                         // doubled but not replaced.
                         UseCodePage(j, 932);
                         Entered("\x95\x5C|\\")(j);
                     }),
                     "\x95\x5C\x5C___"},
                    {[](Job& j) {
                         // Without the box both 0x5C bytes are doubled, the second half of 表 and
                         // the backslash itself, so three bytes become five.
                         UseCodePage(j, 932);
                         Entered("\x95\x5C\\")(j);
                     },
                     "\x95\x5C\x5C\\\\"},
                });
}

TEST(JobName, IsShortenedBetweenCharacters)
{
    // Sixteen letters stay whole, but 17 are cut to 15. A character that the 15th byte falls into
    // is kept complete: a and five 山 take 16 bytes, and the party name with its four-byte sign
    // takes 17. A name of nothing but a line end leaves the stamp alone.
    ExpectNames({}, {
                        {Document(u"0123456789abcdef"), "0123456789abcdef" + Stamp},
                        {Document(u"0123456789abcdefg"), "0123456789abcde" + Stamp},
                        {[](Job& j) { j.model.wJobNameSize = 4; }, "Repo" + Stamp},
                        {Document(u"0123456789abcdéfg"), "0123456789abcdé" + Stamp},
                        {Document(u"a山山山山山山"), "a山山山山山" + Stamp},
                        {Document(u"Summer party 🎉 plan"), "Summer party 🎉" + Stamp},
                        {Document(u"\n"), Stamp},
                        {[](Job& j) {
                             // A size of 80 does not help here: twenty é still come back as 15,
                             // the same count that twenty single bytes 0xE9 leave in the next
                             // case.
                             Entered(Times(20, "é"))(j);
                             j.model.wJobNameSize = 80;
                         },
                         Times(15, "é") + Stamp},
                        {Entered(Times(20, "\xE9")), Times(15, "\xE9") + Stamp},
                    });
}

// Each cut of a name whose backslashes are doubled ends between escapes: a lone backslash at its end would take the
// byte after it, the stamp's or the closing quote, and so would the second byte 0x5C of a Japanese character.
TEST(JobName, IsCutBetweenEscapedBackslashes)
{
    // Enters a name in szJobName, which is used in place of the "long" beside it; Entered is
    // called for the flag it sets.
    const auto typed = [](const std::string& name) {
        return [=](Job& j) {
            Entered("long")(j);
            j.main.szJobName.Assign(name);
        };
    };
    const auto japanese = [](const JobSetUp& setUp) {
        return [=](Job& j) {
            UseCodePage(j, 932);
            setUp(j);
        };
    };
    // Time, date with the year first, and running number: 18 bytes.
    const std::string suffix = "-141503-240615-001";
    // Whole escapes decide each length. Of 80 bytes, a and 39 pairs fill 79, and the Japanese name
    // stops at 78 because 表 with its escape needs three more. Before the stamp, 15 bytes hold
    // seven pairs, so 14. Before the suffix there is room for 62: a and 30 pairs take 61, and 60
    // letters stand alone where 表 would make 63.
    ExpectNames(
        {},
        {
            {Plain(typed("a" + std::string(40, '\\'))), "a" + std::string(78, '\\')},
            {Plain(japanese(typed("\\" + std::string(76, 'a') + "\x95\x5C"))), "\\\\" + std::string(76, 'a')},
            {Entered(std::string(8, '\\')), std::string(14, '\\') + Stamp},
            {japanese(Entered("abcdefghijklmn\x95\x5C")), "abcdefghijklmn" + Stamp},
            {Document(std::u16string(9, u'\\')), std::string(14, '\\') + Stamp},
            {Plain(Entered(std::string(128, '\\'))), std::string(254, '\\')},
            {[](Job& j) {
                 // The a and 118 pairs take 237 bytes and the stamp 17, which is 254 in all; one
                 // more pair would bring it to 256.
                 j.machine.system.version.bNtFamily = false;
                 j.model.wJobNameSize = 300;
                 j.host.documentName = u"a" + std::u16string(119, u'\\');
             },
             "a" + std::string(236, '\\') + Stamp},
            {Plain(Numbered(Document(u"a" + std::u16string(32, u'\\')))), "a" + std::string(60, '\\') + suffix},
            {Plain(Numbered(japanese(typed(std::string(60, 'a') + "\x95\x5C" + "b")))), std::string(60, 'a') + suffix},
            {Override(std::string(20, '\\')), std::string(14, '\\') + Stamp},
            // The escape before the suffix counts towards the size.
            {Numbered(Override("Plans\\")), "Plans\\\\-141503-" + Stamp},
            // The pair of units that does not fit leaves room for the escape of the backslash before it.
            {[](Job& j) {
                 // Thirteen letters and the doubled backslash fill the 15 bytes exactly.
                 Entered("long")(j);
                 Override("abcdefghijklm\\😀")(j);
             },
             "abcdefghijklm\\\\" + Stamp},
        });
}

// The rules of one family and of the storage box work on an ANSI copy. It goes back to UTF-8, where 表 holds no
// backslash byte, so its end needs no escape there.
TEST(JobName, IsUtf8MeasuredInAnsiBytesOnAJapaneseSystem)
{
    // In ANSI 山 counts two bytes, not three. Eight of them stay because the 15th byte falls into
    // the last; after an a, seven make exactly 15. The override of ANSI 表 keeps the 0x5C bytes
    // within the name as they are and gets one escape at its end, 7 times 2 plus 1. The storage
    // box takes 80 ANSI bytes: 40 wide characters, or 79 letters and the underscore for a
    // backslash.
    ExpectNames(
        [](Job& j) { UseCodePage(j, 932); },
        {
            {Document(u"表\\a"), "表\\a" + Stamp},
            {Document(u"0123456789abcdef"), "0123456789abcde" + Stamp},
            {Document(std::u16string(9, u'山')), Times(8, "山") + Stamp},
            {Document(u"a" + std::u16string(9, u'山')), "a" + Times(7, "山") + Stamp},
            {Document(u"山\""), Stamp},
            {Override(Times(20, "山")), Times(8, "山") + Stamp},
            {Override(Times(20, "\x95\x5C")), Times(7, "\x95\x5C") + "\\" + Stamp},
            // Bytes that would pass for UTF-8 in part only: ﾃｽﾄ印刷の予定表です.
            {Override("\xC3\xBD\xC4\x88\xF3\x8D\xFC\x82\xCC\x97\x5C\x92\xE8\x95\x5C\x82\xC5\x82\xB7"),
             "\xC3\xBD\xC4\x88\xF3\x8D\xFC\x82\xCC\x97\x5C\x92\xE8" + Stamp},
            {Plain(Document(std::u16string(300, u'山'))), Times(80, "山")},
            {Plain(InBox(Document(u"表\\ポ|"))), "表_ポ_"},
            {Plain(Numbered(Document(u"a" + std::u16string(40, u'山')))), "a" + Times(30, "山") + "-141503-240615-001"},
            {Plain(Numbered(Document(u"表"))), "表-141503-240615-001"},
            {Numbered(Document(u"表")), "表-141503-24061" + Stamp},
            {Plain(Numbered(Document(u"表\\"))), "表\\\\-141503-240615-001"},
            // 表 ends in a backslash byte in ANSI only, so it needs no escape and fits the 63 bytes before the suffix.
            {Plain(Numbered(Document(std::u16string(30, u'山') + u"a表"))), Times(30, "山") + "a表-141503-240615-001"},
            {Plain(InBox(Document(std::u16string(39, u'あ') + u"表"))), Times(39, "あ") + "表"},
            {Plain(InBox(Document(std::u16string(41, u'山')))), Times(40, "山")},
            {Plain(InBox(Document(std::u16string(79, u'a') + u"\\"))), std::string(79, 'a') + "_"},
            {Plain(InBox(Override(std::string(79, 'a') + "\\"))), std::string(79, 'a') + "_"},
            {Document(u"abcdefghijklmn\\"), "abcdefghijklmn" + Stamp},
            // A copy that ends in half a character goes back with its suffix, as one text.
            {Plain(Numbered(Override("ab\x96"))), ToUtf8(ToWide("ab\x96-141503-240615-001", CodePage::Japanese))},
            {[](Job& j) {
                 // The PowerPoint prefix goes although wStripApplicationName is not set: this
                 // capability is enough.
                 j.model.Set(ModelCap::LogonNameFromRegistry);
                 j.host.documentName = u"Microsoft PowerPoint - 山";
             },
             "山" + Stamp},
        });
}

TEST(JobName, IsStampedAsTheLanguageOrTheSavedFileHasIt)
{
    const auto saved = [](FileNameChoice choice, bool bAutomatic) {
        return [=](Job& j) {
            j.module.wPdfOutput.bSaveToFile = 1;
            j.module.dwSaveOptions.fileName = choice;
            j.module.dwSaveOptions.bAutoSave = bAutomatic;
        };
    };
    // The module's stamp differs from the clock's, so each answer shows which one was used. The
    // module's is taken only if the job is saved to a file, the choice is DateAndTime and saving
    // is automatic; the three cases after the first saved one each lack one of these.
    ExpectNames([](Job& j) { j.module.szDateStamp.Assign("_010203_040506007"); },
                {
                    {[](Job& j) { j.main.wPdlId = 0; }, "Report 061524 141503007"},
                    {[](Job& j) {
                         // 0x407 is German, which puts the day first. It also joins the parts with
                         // underscores, where the same wPdlId had blanks in the case above.
                         j.main.wPdlId = 0;
                         j.settings.nUILanguage = 0x407;
                     },
                     "Report_150624_141503007"},
                    {[](Job& j) {
                         // The module's fixed language decides here; 0x411 is Japanese, with the
                         // year first.
                         j.module.bFixedUILanguage = 1;
                         j.module.dwUILanguage = 0x411;
                     },
                     "Report_240615_141503007"},
                    {saved(FileNameChoice::DateAndTime, true), "Report_010203_040506007"},
                    {saved(FileNameChoice::DateAndTime, false), "Report" + Stamp},
                    {saved(FileNameChoice::Replace, true), "Report" + Stamp},
                    {[&](Job& j) {
                         saved(FileNameChoice::DateAndTime, true)(j);
                         j.module.wPdfOutput.bSaveToFile = 0;
                     },
                     "Report" + Stamp},
                });
}

TEST(JobName, CarriesARunningNumberForOneFamily)
{
    // The shared value holds the last number given out, so 6 makes this job 007.
    const JobSetUp seventhJob = Numbered([](Job& j) {
        j.main.bPlainJobName = 1;
        j.settings.sharedValues["WtJobNumber"] = NumberValue(6);
    });
    // Clears the plain flag that the base has set, so that the stamp follows the suffix.
    const auto stamped = [](const std::u16string& name) {
        return [=](Job& j) {
            j.host.documentName = name;
            j.main.bPlainJobName = 0;
        };
    };
    // Submitted has the field order of SYSTEMTIME, where the day of the week comes third: the 5 is
    // passed over and the 2 is the day, hence 030405-090102. Job information without a time gives
    // 999999 but keeps the clock's date. A counter that cannot be written gives 000, and an empty
    // name becomes "Unknown" without any suffix.
    ExpectNames(seventhJob,
                {
                    {{}, "Report-141503-240615-007"},
                    {[](Job& j) { j.host.jobInfo.emplace(JobInfo()).Submitted = {2009, 1, 5, 2, 3, 4, 5, 0}; },
                     "Report-030405-090102-007"},
                    {[](Job& j) { j.host.jobInfo = JobInfo(); }, "Report-999999-240615-007"},
                    {[](Job& j) { j.settings.bSharedValuesWritable = false; }, "Report-141503-240615-000"},
                    {Document(u""), "Unknown"},
                    {Override(std::string(64, 'a')), std::string(62, 'a') + "-141503-240615-007"},
                    {Override(std::string(62, 'a') + "\\"), std::string(62, 'a') + "-141503-240615-007"},
                    {InBox(Override(std::string(62, 'a') + "\\")), std::string(62, 'a') + "_-141503-240615-007"},
                    // The size counts the suffix too, and a cut into the name takes all of the suffix with it.
                    {stamped(u"Report"), "Report-141503-2" + Stamp},
                    {stamped(u"Quarterly report"), "Quarterly repor" + Stamp},
                });

    Job job;
    seventhJob(job);
    job.host.documentName = u"a";
    // After 999 the count starts again at 001, not at 000.
    job.settings.sharedValues["WtJobNumber"] = NumberValue(999);
    // Sending the name twice must not use up two numbers. The job keeps its number until
    // ResetJobState, after which the next name gets 002.
    for (int nRepetition = 0; nRepetition < 2; ++nRepetition)
        EXPECT_EQ(job.Sent(&CPDLInit::SendJobName), "@PJL SET JOBNAME=\"a-141503-240615-001\"\r\n");
    job.header->ResetJobState();
    EXPECT_EQ(job.header->ModifyJobName(&job.host), "a-141503-240615-002");
}

TEST(JobName, TurnsAnyAnsiTextIntoAStampedUtf8Name)
{
    Job job(PdlId::Pdf, 932);
    // The text comes in as ANSI of code page 932 and goes out as UTF-8, cut to eight 表 or 16 ANSI
    // bytes. The last argument is true in the calls below, and those get no stamp.
    EXPECT_EQ(CPDLInit::MakeTimeStampedJobName(Times(10, "\x95\x5C"), &job.host, false),
              Times(8, "表") + " 061524 141503007");
    job.settings.dwEnvironmentCode = 3;
    EXPECT_EQ(CPDLInit::MakeTimeStampedJobName("a\x95\x5C", &job.host, true), "a\xA1\xA8");
    // The tab leaves nothing of the text, so a fixed name takes its place.
    EXPECT_EQ(CPDLInit::MakeTimeStampedJobName("\t", &job.host, true), "No JobName");
}

TEST(PjlText, EscapesAndScans)
{
    EXPECT_EQ(CPDLInit::EscapePJLString(R"(a"b\c)"), R"(a\"b\\c)");
    EXPECT_EQ(EscapedValue("\x95\x5C"), "\"\x95\x5C\x5C\"\r\n") << "the closing quote must not be escaped";

    // Where a value sent as it is would end in a lone backslash, once the guard has dropped what would end it.
    const std::pair<std::string_view, std::string_view> ends[] = {
        {"ops\\", "ops\\\\"}, {"ops\\\\", "ops\\\\"}, {"a\\b", "a\\b"}, {"\x95\x5C", "\x95\x5C\x5C"},
        {"a\\\x7F", "a\\\\"}, {"a\\\"", "a\\\\"},     {"", ""},
    };
    // Only the end is changed: two backslashes there are already a complete escape and stay, and
    // so does a lone one inside a\b. The byte 0x7F and the quote are taken out first, which is
    // what brings a backslash to the end.
    for (const auto& [value, sent] : ends)
        EXPECT_EQ(QuotedValue(value), "\"" + std::string(sent) + "\"\r\n") << value;

    // 0xC3 takes the next byte as its own, so the 0xE2 after it is not seen as a start. Nor is the
    // € behind 0x80 or 0xFE looked at, which is why these texts pass.
    for (const std::string_view text : {"", "Zoë", "a\xC3", "\x80€", "\xFE€", "\xC3\xE2"})
        EXPECT_TRUE(CPDLInit::HasOnlyShortUtf8Chars(text)) << text;
    // The first byte of a long character is enough for a no, even where the text ends before the
    // rest of it.
    for (const std::string_view text : {"ë€", "a\xE2", "😀", "\xFD"})
        EXPECT_FALSE(CPDLInit::HasOnlyShortUtf8Chars(text)) << text;
}

// A device undoes the escapes byte by byte: the second byte 0x5C of 表 in code page 932 is doubled too.
TEST(PjlText, DoublesEveryBackslashByteAndCutsBetweenCharacters)
{
    const struct {
        std::string text;
        uint32_t nCodePage;
        std::string doubled;
    } cases[] = {
        {std::string(100, '\\'), CodePage::Western, std::string(200, '\\')},
        {std::string(129, '\\'), CodePage::Western, std::string(256, '\\')},
        {"a" + std::string(128, '\\'), CodePage::Western, "a" + std::string(254, '\\')},
        {"\x95\x5C\\a", CodePage::Japanese, "\x95\x5C\x5C\\\\a"},
        {Times(86, "\x95\x5C"), CodePage::Japanese, Times(85, "\x95\x5C\x5C")},
        {"ab" + Times(85, "\x95\x5C"), CodePage::Japanese, "ab" + Times(84, "\x95\x5C\x5C")},
    };
    // The result may take 256 bytes. 129 backslashes would need 258 and stop at 128 pairs; after
    // an a, 127 pairs end at 255. 表 grows to three bytes, so 85 of them make 255, and behind "ab"
    // only 84 fit, 254 in all.
    for (const auto& each : cases)
        EXPECT_EQ(CPDLInit::DoubleBackslashes(each.text, 256, each.nCodePage), each.doubled) << each.text.size();
}

} // namespace
} // namespace dodezo::test
