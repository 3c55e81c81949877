#include "base/DriverSettings.h"
#include "jobheader/SenderCases.h"
#include "jobheader/user/CCodeScrambler.h"

namespace dodezo::test {
namespace {

const std::string Names = "@PJL SET USERNAME=\"No UserName\"\r\n@PJL SET JOBNAME=\"Report\"\r\n";
const std::string Tail = Names + "@PJL SET QTY=3\r\n";
const std::string Date = "@PJL SET KDATE=\" 06/15/2024 14:15\"\r\n";

JobSetUp Held(StorageMode mode)
{
    return [=](Job& job) {
        job.host.documentName = u"Report";
        job.main.bPlainJobName = 1;
        job.devMode.dmCopies = 3;
        job.model.Set(ModelCap::PjlJobControl2);
        job.module.dwJobOptionBits.bStorageUnit = 1;
        job.main.dwStorage.mode = mode;
        job.main.dwStorage.bOn = 1;
        job.main.dwStorage.bAccessCode = 1;
    };
}

std::string PrivateLines(const std::string& code, const std::string& hold = "ON")
{
    return "@PJL SET HOLD=" + hold + " \r\n@PJL SET HOLDTYPE=PRIVATE \r\n@PJL SET HOLDKEY=\"" + code + "\"\r\n" + Tail;
}

Bytes Scrambled(std::string_view code, size_t nFieldSize)
{
    return CCodeScrambler().Scramble(code, nFieldSize).value();
}

TEST(Hold, SendsTheLinesOfEachMode)
{
    const std::string proof = "@PJL SET HOLD=PROOF \r\n" + Tail;
    const auto inSpoolMemory = [](Job& j) {
        j.module.dwJobOptionBits.bStorageUnit = 0;
        j.module.dwJobOptionBits.bSpoolMemory = 1;
    };
    ExpectSent(
        &CPDLInit::SendPJL_SETHOLD, Held(StorageMode::Proof),
        {
            {{}, proof},
            {[](Job& j) { j.model.Set(ModelCap::PjlJobControl2, false); }, ""},
            {inSpoolMemory, Tail},
            {[&](Job& j) {
                 inSpoolMemory(j);
                 j.model.Set(ModelCap::HoldInSpoolMemory);
             },
             proof},
            {Held(StorageMode::PublicHold), "@PJL SET HOLD=ON \r\n@PJL SET HOLDTYPE=PUBLIC \r\n" + Tail},
            {Held(StorageMode::UserBox), Tail},
            {Held(StorageMode::Permanent),
             "@PJL SET HOLD=KPERMANENT\r\n@PJL SET HOLDTYPE=PUBLIC \r\n@PJL SET KBARCODEOUTPUT=OFF\r\n" + Date + Tail},
            {[&](Job& j) {
                 Held(StorageMode::PrivateDataBox)(j);
                 inSpoolMemory(j);
                 j.main.szPrivateDataBox.Assign("0042");
             },
             "@PJL SET MBOX=0042\r\n@PJL SET MJOBPROCESS=PRIVATEDATA \r\n" + Names + "@PJL SET QTY=1\r\n"},
            {[](Job& j) {
                 Held(StorageMode::FormGallery)(j);
                 j.main.dwMainFlags.bCollate = 1;
             },
             "@PJL SET MJOBPROCESS=FORMGALLERY \r\n" + Tail},
        });
}

TEST(Hold, SendsNamesAndCopiesWithoutStorage)
{
    const auto byModule = [](Job& j) { j.module.dwJobOptionBits.bModuleCollates = 1; };
    ExpectSent(&CPDLInit::SendPJL_SETHOLD,
               [](Job& j) {
                   Held(StorageMode::Proof)(j);
                   j.main.dwStorage.bOn = 0;
               },
               {
                   {{}, ""},
                   {[](Job& j) { j.devMode.dmCollate = j.devMode.dmFields.bCollate = 1; }, "@PJL SET QTY=3\r\n"},
                   {byModule, "@PJL SET COPIES=3\r\n"},
                   {[&](Job& j) {
                        byModule(j);
                        j.main.dwMainFlags.bCollate = 1;
                    },
                    "@PJL SET QTY=3\r\n"},
                   {[&](Job& j) {
                        byModule(j);
                        j.module.bPdlSelector = 7;
                        j.model.Set(ModelCap::NamesWithoutStorage);
                    },
                    Names},
               });
}

TEST(Hold, TurnsTheBarcodeWithThePage)
{
    const auto barcode = [](const std::string& pages, const std::string& position) {
        return "@PJL SET HOLD=KTEMPORARY\r\n@PJL SET HOLDTYPE=PUBLIC \r\n@PJL SET KBARCODEOUTPUT=" + pages +
               "\r\n@PJL SET KBARCODEPOSITION=" + position + "\r\n" + Date + Tail;
    };
    const auto turned = [](Job& j) {
        j.host.page.state.nOrientation = 2;
        j.main.dwBarcode.bEveryPage = 1;
    };
    ExpectSent(&CPDLInit::SendPJL_SETHOLD,
               [](Job& j) {
                   Held(StorageMode::Temporary)(j);
                   j.main.dwBarcode.bOn = 1;
                   j.main.dwBarcode.nPosition = 6;
               },
               {
                   {{}, barcode("FIRST", "6")},
                   {turned, barcode("ALL", "0")},
                   {[&](Job& j) {
                        turned(j);
                        j.main.dwBarcode.bAlternatePosition = 1;
                    },
                    barcode("ALL", "128")},
               });
}

TEST(Hold, FindsTheCodeOfAPrivateJob)
{
    const auto typed = [](const Bytes& value) {
        return [=](Job& j) {
            j.main.wTypedPrivateCode.bOn = 1;
            SetUserValue(j, u"QvPrivatePrintAccessCode", value);
        };
    };
    const auto stored = [](const Bytes& value) { return [=](Job& j) { SetUserValue(j, u"JobPPId", value); }; };
    const auto longCodes = [](Job& j) { j.model.Set(ModelCap::LongAccessCodes); };
    ExpectSent(&CPDLInit::SendPJL_SETHOLD, Held(StorageMode::Private),
               {
                   {{}, PrivateLines("5813")},
                   {[](Job& j) {
                        j.machine.registry.Set(platform::Hive::LocalMachine, DriverKey, u"DefaultAccessCode",
                                               WideValue(u"2468"));
                    },
                    PrivateLines("2468")},
                   {typed({0, '7', 9, 1, 5}), PrivateLines("0791")},
                   {typed({1, 2, 3, 'x'}), PrivateLines("123")},
                   {[&](Job& j) {
                        typed({1, 2, 3, 4})(j);
                        j.main.wTypedPrivateCode.bOn = 0;
                    },
                    PrivateLines("5813")},
                   {[&](Job& j) {
                        longCodes(j);
                        typed(TextValue("%s\\" + std::string(40, 'x')))(j);
                    },
                    PrivateLines("%s\\" + std::string(29, 'x'))},
                   {[&](Job& j) { stored(Scrambled("1357", 5))(j); }, PrivateLines("1357")},
                   {[&](Job& j) {
                        longCodes(j);
                        stored(Scrambled("open sesame", 33))(j);
                    },
                    PrivateLines("open sesame")},
                   {[&](Job& j) { stored(Scrambled("too long", 33))(j); }, PrivateLines("")},
                   {stored(Bytes(5)), PrivateLines("")},
               });
}

TEST(Hold, LocksAStoredJobOnlyWithACode)
{
    const std::string open = "@PJL SET HOLD=STORE \r\n" + Tail;
    const auto stored = [](Job& j) { SetUserValue(j, u"JobJStorageId", Scrambled("1357", 5)); };
    ExpectSent(&CPDLInit::SendPJL_SETHOLD, Held(StorageMode::Stored),
               {
                   {{}, open},
                   {stored, PrivateLines("1357", "STORE")},
                   {[&](Job& j) {
                        stored(j);
                        j.main.dwStorage.bAccessCode = 0;
                    },
                    open},
                   {[](Job& j) { j.main.wTypedStorageCode.bOn = 1; }, PrivateLines("5813", "STORE")},
               });
}

TEST(Hold, UsesATypedCodeOnceAndKeepsTheBridgesPrinterName)
{
    Job job;
    Held(StorageMode::Stored)(job);
    job.main.wTypedStorageCode.bOn = 1;
    job.machine.system.programPath = u"C:\\Windows\\SplWow64.exe";
    job.settings.printerName = u"as the bridge knows it";
    SetBridgeName(job, u"printhost");
    SetUserValue(job, u"QvJobStorageAccessCode", {1, 2, 3, 4});
    SetUserValue(job, u"JobJStorageId", Scrambled("1357", 5));

    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETHOLD), PrivateLines("1234", "STORE"));
    EXPECT_FALSE(HasUserValue(job, u"PrinterName", DriverUserKey));
    for (int nRepetition = 0; nRepetition < 2; ++nRepetition)
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETHOLD), PrivateLines("1357", "STORE"));

    job.header->ResetJobState();
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETHOLD), PrivateLines("5813", "STORE"));
}

// The records are split between the two values in the middle of the last one.
void StoreMailboxes(Job& job, const std::vector<std::string>& lists)
{
    std::string data;
    for (const std::string& list : lists)
        data += std::string(64, 'n') + list + std::string(34 - list.size(), '\0');
    const auto split = data.end() - 33;
    job.settings.userValues = {{"WtVMBCount", NumberValue(lists.size())},
                               {"WtVMBData", Bytes(data.begin(), split)},
                               {"WtVMBData2", Bytes(split, data.end())}};
}

TEST(Hold, SendsTheSelectedMailboxes)
{
    const auto bins = [](const std::vector<int>& numbers) {
        std::string lines = "@PJL SET HOLD=KVIRTUALMAILBOX\r\n@PJL SET QTY=1\r\n";
        if (!numbers.empty())
            lines += Format("@PJL SET KVMBOUTBINSTART=%d\r\n", numbers[0]);
        for (const int nNumber : numbers)
            lines += Format("@PJL SET KVMBBIN=%d\r\n", nNumber);
        return lines + Date + Tail;
    };
    const auto common = [](Job& j) {
        Held(StorageMode::VirtualMailbox)(j);
        StoreMailboxes(j, {"2", "9,x", std::string(31, ' ') + "789", "40,3-4"});
        j.main.adwMailboxSelection[0] = 0b1110;
        j.main.dwMainFlags.bSelectFirstMailbox = 1;
    };
    ExpectSent(&CPDLInit::SendPJL_SETHOLD, common,
               {
                   {{}, bins({3, 4, 7, 40})},
                   {[](Job& j) { j.settings.dwEnvironmentCode = 3; }, bins({2, 3, 4, 7, 40})},
                   {[](Job& j) { j.settings.userValues["WtVMBCount"] = NumberValue(3); }, bins({7})},
                   {[](Job& j) { j.settings.userValues["WtVMBCount"] = NumberValue(UINT32_MAX); }, bins({3, 4, 7, 40})},
                   {[](Job& j) { j.settings.userValues.erase("WtVMBData"); }, bins({})},
               });
}

TEST(Hold, ParsesListsOfMailboxNumbers)
{
    const std::pair<std::string_view, std::vector<size_t>> cases[] = {
        {"1,3-5", {1, 3, 4, 5}},
        {"253-", {253, 254, 255}},
        {"1,", {1}},
        {" 12 ", {12}},
        {"1 2", {1}},
        {"3 - 5", {3}},
        {"3 - 4, 6", {3, 4, 6}},
        {"1, -3", {1}},
        {"", {}},
        {"5-2", {}},
        {"-3", {}},
        {"1,x", {}},
        {"1,2-3-4", {}},
        {"0", {}},
        {"0-2", {}},
        {"256,257", {256}},
        {"255-99999999999", {255, 256}},
        {"4294967297", {}},
        {"1,00000000000000000000000000000002", {}},
    };
    for (const auto& [list, numbers] : cases) {
        MailboxSet expected;
        for (const size_t nNumber : numbers)
            expected.set(nNumber - 1);
        EXPECT_EQ(TestHeader::ParseNumberList(list), expected) << list;
    }
}

} // namespace
} // namespace dodezo::test
