/*
 * Checks the PJL senders whose variables mostly start with M: stapling, sorting, output bins,
 * covers, trays, accounts, and the user and job names. The early tests alter one job or walk a
 * table and compare the lines sent. The later ones are about bytes: names are cut to a limit
 * without splitting a character, in the code page or in UTF-8, and a final backslash byte gets an
 * escape. TypedUserName and EnteredJobName supply the set-ups for these, which ExpectSent and
 * ExpectAnswers pair with the expected text.
 */
#include "jobheader/SenderCases.h"
#include "jobheader/finishing/FinishingJob.h"

namespace dodezo::test {
namespace {

using enum StaplePosition;
using testing::HasSubstr;
using testing::StartsWith;

TEST(MDialect, StaplesWhereThePaperAllows)
{
    const struct {
        StaplePosition position;
        uint16_t wPaper;
        bool bLandscape;
        const char* pszStapler;
        // The two senders decide separately, so the columns need not agree: UpperLeft on A3 in
        // portrait names the REAR stapler but finishes with NONE, and Two on Folio has the stapler
        // OFF but finishes with STAPLE.
        const char* pszFinish;
    } cases[] = {
        {UpperLeft, Paper::A4, false, "FRONT", "STAPLE"},  {UpperLeft, Paper::A4, true, "REAR", "STAPLE"},
        {UpperLeft, Paper::A3, false, "REAR", "NONE"},     {UpperLeft, Paper::A3, true, "FRONT", "STAPLE"},
        {UpperLeft, Paper::B5, true, "REAR", "NONE"},      {UpperRight, Paper::B5, true, "FRONT", "STAPLE"},
        {UpperRight, Paper::B4, true, "REAR", "NONE"},     {UpperLeft, Paper::A5, false, "OFF", "NONE"},
        {Two, Paper::Legal, false, "CENTER", "STAPLE"},    {Two, Paper::Folio, false, "OFF", "STAPLE"},
        {Saddle, Paper::A5, true, "SADDLESTITCH", "NONE"}, {LeftTwo, Paper::Letter, false, "FRONT", "STAPLE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        FinishingJob job;
        job.Staple(c.position);
        job.UsePaper(c.wPaper);
        job.Turn(c.bLandscape ? Orientation::Landscape : Orientation::Portrait);
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMSTAPLER), Format("@PJL SET MSTAPLER=%s \r\n", c.pszStapler));
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETFINISHM), Format("@PJL SET FINISH=%s \r\n", c.pszFinish));
    }
}

TEST(MDialect, SortsAndDelivers)
{
    FinishingJob job(17);
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMSORT), "@PJL SET MSORT=GROUP \r\n");
    // The steps add up: this device falls back from GROUP to NONE, collating then gives SORT, and
    // interleaving sheets bring NONE back although collating is still on.
    job.model.Set(ModelCap::CopierFinisher);
    job.model.Set(ModelCap::CopierWithoutGrouping);
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMSORT), "@PJL SET MSORT=NONE \r\n");
    job.main.dwMainFlags.bCollate = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMSORT), "@PJL SET MSORT=SORT \r\n");
    job.main.dwInterleaf.bOn = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMSORT), "@PJL SET MSORT=NONE \r\n");

    job.settings.finisher->wCode = 18;
    // As long as bIndexGiven is off, the index is ignored and bin 1 is named. Once it is on, index
    // 9 gives bin 7, not bin 10.
    job.main.wOutputTray.nIndex = 9;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMOUTBIN), "@PJL SET MOUTBIN=MAILBOXBIN1 \r\n");
    job.main.wOutputTray.bIndexGiven = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMOUTBIN), "@PJL SET MOUTBIN=MAILBOXBIN7 \r\n");
    // Without a finisher neither bin sender writes anything; joining the two texts checks both at
    // once.
    job.settings.finisher.reset();
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMOUTBIN) + job.Sent(&CPDLInit::SendPJL_SETOUTBINM), "");
}

TEST(MDialect, NumbersTheKindsOfCover)
{
    const struct {
        // Which flag tells that the cover is printed depends on the booklet. A printed front cover
        // is kind 2 without a booklet and kind 1 with one, where bPrinted of the booklet cover
        // raises it to 2 and bPrintedInside to 5. A front goes before a back: both together give
        // 1, not 3. With neither, the kind is 0 although bOn is set.
        CoverBits cover;
        bool bBooklet;
        BookletCoverBits bookletCover;
        int nKind;
    } cases[] = {
        {{.bOn = 1, .bPrinted = 1}, false, {}, 0},
        {{.bOn = 1, .bFront = 1, .bBack = 1}, false, {.bPrinted = 1}, 1},
        {{.bOn = 1, .bFront = 1, .bPrinted = 1}, false, {}, 2},
        {{.bOn = 1, .bFront = 1, .bPrinted = 1}, true, {}, 1},
        {{.bOn = 1, .bFront = 1}, true, {.bPrinted = 1}, 2},
        {{.bOn = 1, .bBack = 1}, true, {}, 3},
        {{.bOn = 1, .bBack = 1, .bPrinted = 1}, false, {}, 4},
        {{.bOn = 1, .bFront = 1}, true, {.bPrinted = 1, .bPrintedInside = 1}, 5},
    };
    for (const auto& c : cases) {
        Job job;
        job.main.dwCover = c.cover;
        job.main.wBooklet.bOn = c.bBooklet;
        job.main.dwBookletCover = c.bookletCover;
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMCOVER),
                  Format("@PJL SET MCOVER=%d \r\n@PJL SET MCOVERTRAY=0\r\n", c.nKind))
            << "case " << &c - cases;
    }
}

TEST(MDialect, NumbersTheTrays)
{
    Job job;
    job.main.dwInsert.bOn = job.main.dwInterleaf.bOn = 1;
    // Both features are on, but without an InputTray record there is no tray to number, so nothing
    // is sent.
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMINSERTTRAY) + job.Sent(&CPDLInit::SendPJL_SETMINPUT), "");

    // A record with the unlisted code 99 does bring a line, and the fallback differs: 0 for the
    // insert tray and 1 for the input.
    job.settings.codeRecords[ModelItem::InputTray] = {{.wCode = 99}};
    EXPECT_THAT(job.Sent(&CPDLInit::SendPJL_SETMINSERTTRAY), StartsWith("@PJL SET MINSERTTRAY=0 \r\n"));
    EXPECT_THAT(job.Sent(&CPDLInit::SendPJL_SETMINPUT), StartsWith("@PJL SET MINPUT=1 \r\n"));

    job.settings.codeRecords[ModelItem::InputTray] = {{.wCode = 2}};
    job.model.Set(ModelField::ModelClass, 2);
    job.model.Set(ModelField::ShortModelCode, 4);
    EXPECT_THAT(job.Sent(&CPDLInit::SendPJL_SETMINPUT), StartsWith("@PJL SET MINPUT=4 \r\n"));
    // The tray code is still 2; the ability alone changes its number from 4 to 3.
    job.model.Set(ModelCap::AlternateTrayNumbers);
    EXPECT_THAT(job.Sent(&CPDLInit::SendPJL_SETMINPUT), StartsWith("@PJL SET MINPUT=3 \r\n"));
}

TEST(MDialect, BoundsTheAccount)
{
    Job job;
    job.module.dwJobFlags.bJobAccounting = job.module.bJobAccountFromUser = 1;
    // The value is far longer than what may be sent: 15 of its 500 digits arrive.
    job.settings.userValues["QvJobAccountClient"] = Bytes(500, '7');
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMJOBMANAGERCODE), "");
    // The account sent is the user's value and not this 12, yet nothing is sent until this field
    // is filled.
    job.module.szAccountId.Assign("12");
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMJOBMANAGERCODE),
              "@PJL SET MJOBMANAGERCODE=" + std::string(15, '7') + "\r\n");
    // A device with this ability gets no line from this sender, although the account is unchanged.
    job.model.Set(ModelCap::AccountCode);
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMJOBMANAGERCODE), "");
}

TEST(MDialect, CutsNamesBetweenCharacters)
{
    Job job(PdlId::Pcl, CodePage::Japanese);
    // The letters take 15 bytes and the last character two more. The limit for the short name is
    // 16, so the character is dropped whole instead of leaving its first byte.
    job.host.documentName = u"fifteen letters\u8868";
    // A name with quotation marks inside is sent as an empty one, since the marks would end the
    // quoted value early.
    job.module.szUserName1.Assign("a \"quoted\" name");
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETUSERNAMEJOBNAME),
              "@PJL SET USERNAME=\"\"\r\n@PJL SET JOBNAME=\"fifteen letters\"\r\n");

    // The document's name is in ANSI, though its bytes may read as UTF-8 too: ﾄ表 is C4 95 5C.
    const struct {
        std::u16string document;
        std::string shortName;
        std::string storedName;
    } documents[] = {
        {u"aaaaaaaaaaaaaa\uFF84\u8868", "aaaaaaaaaaaaaa\xC4", "aaaaaaaaaaaaaa\xC4\x95\x5C\x5C"},
        {std::u16string(27, u'a') + u"\uFF98\uFF7D\uFF84\u8868", std::string(16, 'a'),
         std::string(27, 'a') + "\xD8\xBD\xC4"},
    };
    for (const auto& [document, shortName, storedName] : documents) {
        job.host.documentName = document;
        EXPECT_THAT(job.Sent(&CPDLInit::SendPJL_SETUSERNAMEJOBNAME),
                    HasSubstr("@PJL SET JOBNAME=\"" + shortName + "\"\r\n"));
        EXPECT_THAT(job.Sent(&CPDLInit::SendPJL_SETMJOBSTORAGE),
                    HasSubstr("@PJL SET JOBNAME=\"" + storedName + "\"\r\n"));
    }
}

// ﾃｽﾄ印刷の予定表です in Shift-JIS, whose bytes are no UTF-8, though they would cut as UTF-8 after the first
// byte of で.
const std::string ShiftJisSchedule = "\xC3\xBD\xC4\x88\xF3\x8D\xFC\x82\xCC\x97\x5C\x92\xE8\x95\x5C\x82\xC5\x82\xB7";

// The set-up outlives this call's parameters, so it captures the name and the code page by value.
JobSetUp TypedUserName(const std::string& name, uint32_t nCodePage = CodePage::Western)
{
    return [=](Job& j) {
        UseCodePage(j, nCodePage);
        j.module.szUserName1.Assign(name);
    };
}

JobSetUp EnteredJobName(const std::string& name, uint32_t nCodePage = CodePage::Western)
{
    return [=](Job& j) {
        UseCodePage(j, nCodePage);
        j.main.dwJobNameEntered.bOn = 1;
        j.main.szLongJobName.Assign(name);
    };
}

// What was typed is cut between the characters of the code page that its bytes seem to be in: アルフォンソ in UTF-8
// keeps five characters, and the Shift-JIS text keeps 表, whose second byte gets its escape.
TEST(MDialect, CutsTheShortNamesAsTheyWereTyped)
{
    const auto lines = [](const std::string& user, const std::string& job) {
        return "@PJL SET USERNAME=\"" + user + "\"\r\n@PJL SET JOBNAME=\"" + job + "\"\r\n";
    };
    // Six characters of three bytes make 18, so five of them, 15 bytes, fit into 16. They are cut
    // as UTF-8 although the job's code page is Western.
    const std::string alfonso = "アルフォンソ";
    // Of the 19 bytes, 15 stay, as the next character would bring 17. Just the final 5C, right
    // before the closing quotation mark, is doubled; the one in 97 5C further in stays single.
    const std::string cutSchedule = "\xC3\xBD\xC4\x88\xF3\x8D\xFC\x82\xCC\x97\x5C\x92\xE8\x95\x5C\x5C";
    ExpectSent(&CPDLInit::SendPJL_SETUSERNAMEJOBNAME, [](Job& j) { j.host.documentName = u"Report"; },
               {
                   {TypedUserName(alfonso), lines("アルフォン", "Report")},
                   {TypedUserName(ShiftJisSchedule, CodePage::Japanese), lines(cutSchedule, "Report")},
                   {EnteredJobName(alfonso), lines("No UserName", "アルフォン")},
                   {EnteredJobName(ShiftJisSchedule, CodePage::Japanese), lines("No UserName", cutSchedule)},
                   {EnteredJobName("Quarterly report 2024 final"), lines("No UserName", "Quarterly report")},
                   {[](Job& j) { j.host.documentName = u"Minutes \"draft\""; }, lines("No UserName", "")},
               });
}

// The stored job's name: the entered one as it was stored, up to 80 bytes, and on a device that takes UTF-8 names
// the document's in UTF-8, as much of it as the earliest hosts' filter leaves.
TEST(MDialect, StoresTheJobUnderItsName)
{
    // The ability is added after the given set-up, which is copied into the new one, so any set-up
    // can be wrapped.
    const auto utf8Device = [](const JobSetUp& setUp) {
        return [=](Job& j) {
            setUp(j);
            j.model.Set(ModelCap::Utf8Names);
        };
    };
    const auto document = [](const std::u16string& name) { return [=](Job& j) { j.host.documentName = name; }; };
    const auto onEarlyHost = [](Job& j) { j.settings.dwEnvironmentCode = AnsiEnvironment; };
    ExpectAnswers<std::string>(
        [](Job& job) {
            const std::string lines = job.Sent(&CPDLInit::SendPJL_SETMJOBSTORAGE);
            const size_t start = lines.find("@PJL SET JOBNAME=");
            // The sender's text has several lines; the one with the job name is cut out, and the 2
            // keeps its line end for the comparison.
            return lines.substr(start, lines.find("\r\n", start) + 2 - start);
        },
        {},
        {
            {EnteredJobName(std::string(200, 'a')), "@PJL SET JOBNAME=\"" + std::string(80, 'a') + "\"\r\n"},
            {utf8Device(EnteredJobName("Caf\xE9 menu")), "@PJL SET JOBNAME=\"Caf\xE9 menu\"\r\n"},
            {utf8Device(document(u"Preis 5 €")), "@PJL SET JOBNAME=\"Preis 5 \xE2\x82\xAC\"\r\n"},
            {utf8Device([&](Job& j) {
                 // The euro sign is E2 82 AC in UTF-8, and on the early host just AC comes
                 // through. The references captured here are to lambdas of this test, which live
                 // until the cases have run.
                 document(u"Preis 5 €")(j);
                 onEarlyHost(j);
             }),
             "@PJL SET JOBNAME=\"Preis 5 \xAC\"\r\n"},
        });
}

TEST(MDialect, StoresJobs)
{
    Job job;
    job.devMode.dmCopies = 2;
    job.host.documentName = u"R\u00E9sum\u00E9 of a very long working life";
    // With no storage set, the text begins with an MJOBPROCESS line. No user name was given, so a
    // fixed one takes its place, and the document name is cut to 31 characters.
    job.main.dwJobProcess = JobProcessBits{.kind = JobProcess::SharedData, .bOn = 1};
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMJOBSTORAGE),
              "@PJL SET MJOBPROCESS=OFF \r\n"
              "@PJL SET USERNAME=\"No UserName\"\r\n"
              "@PJL SET JOBNAME=\"R\xE9sum\xE9 of a very long working l\"\r\n"
              "@PJL SET QTY=2\r\n");

    job.model.Set(ModelCap::Utf8Names);
    job.module.szUserName1.Assign("Ada");
    // This adds the clock's date and time to the user name: 061524 is June 15, 2024, and 141503007
    // is 14:15:03 with 7 milliseconds.
    job.module.dwJobOptionBits.bStorageUnit = 1;
    // The job process from above is still on, but stored jobs get the HOLD lines in its place. The
    // name keeps its 31 characters in UTF-8, although they now take 33 bytes.
    job.main.dwStorage = StorageBits{.mode = StorageMode::Private, .bOn = 1};
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMJOBSTORAGE),
              "@PJL SET HOLD=ON \r\n"
              "@PJL SET HOLDTYPE=PRIVATE \r\n"
              "@PJL SET HOLDKEY=\"5813\"\r\n"
              "@PJL SET USERNAME=\"Ada 061524 141503007\"\r\n"
              "@PJL SET JOBNAME=\"R\xC3\xA9sum\xC3\xA9 of a very long working l\"\r\n"
              "@PJL SET QTY=2\r\n");

    // A job ID of 100 characters reaches the key cut to 32.
    job.settings.jobIds["JobId"] = std::string(100, '1');
    EXPECT_THAT(job.Sent(&CPDLInit::SendPJL_SETMJOBSTORAGE), HasSubstr("KEY=\"" + std::string(32, '1') + "\"\r\n"));
}

} // namespace
} // namespace dodezo::test
