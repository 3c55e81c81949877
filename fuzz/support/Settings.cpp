/*
 * Fills the host's settings, the system and the registry with values derived from the input.
 * ChooseSettings decides which records exist, scatters random bytes over them and then sets codes,
 * capabilities and switches. ChooseTexts deals a few texts to the many places that hold one, and
 * EditSettings changes single bytes with whatever input is left. They belong in this order:
 * scattering wipes texts dealt before it, and nothing can be read after EditSettings. A few input
 * bytes seed the random generators, so a short input can reach all fields and still gives the same
 * settings each time.
 */
#include "fuzz/support/Settings.h"

#include "jobheader/notice/Notice.h"
#include "jobheader/user/CCodeScrambler.h"

#include <random>

namespace dodezo::fuzz {
namespace {

// clang-format off
constexpr const char* ValueNames[] = {
    "CustomBoxNum", "CustomBoxNumber", "CustomBoxPass", "CustomBoxPassword", "DefaultAccessCode", "DefaultDomainName",
    "DefaultUserName", "DoNotUseCachedInfo", "ExcelCustomBoxNumber", "ExcelCustomBoxPassword", "IsColorPageCounterLog",
    "IsDictaline", "IsUnicodeModel", "JobId", "JobJSId", "JobReferenceAlphabet", "LockKey", "PclXlComment", "PrinterName",
    "ProductTag", "QvBoxNumber", "QvBoxPassword", "QvJobAccountClient", "QvJobEmailClient", "QvJobStorageAccessCode",
    "QvPrivatePrintAccessCode", "QvPyxSiteServerHost", "QvROLBPassword", "QvROLBUserID", "QvTesvIDClient",
    "QvUseJobAccountClient", "QvUseTesvClient", "QvUseUserLoginClient", "QvUserLoginIDClient", "QvUserLoginPassClient",
    "Setup", "VazUvuviraCachedInfo", "WtJobNumber", "WtVMBCount", "WtVMBData", "WtVMBData2", "username",
};
// clang-format on

template <class Record>
std::span<uint8_t> WritableBytes(Record& record)
{
    return {reinterpret_cast<uint8_t*>(&record), sizeof record};
}

// Lists only the optional records that are present, so it has to be called after ChooseRecords.
// The spans become invalid when an optional is emplaced again or a vector is resized. EditSettings
// picks records by their place in this list, so its order is part of what the corpus means.
std::vector<std::span<uint8_t>> RecordsOf(Host& host)
{
    test::TestSettings& settings = host.settings;
    std::vector records = {WritableBytes(settings.main),       WritableBytes(settings.module),
                           WritableBytes(settings.model),      WritableBytes(settings.devMode),
                           WritableBytes(settings.resolution), WritableBytes(host.page)};
    const auto add = [&](auto&... optionals) {
        ((optionals ? records.push_back(WritableBytes(*optionals)) : void()), ...);
    };
    add(settings.finisher, settings.optionTable, settings.environmentReport, settings.watermark, host.jobInfo);
    for (PaperRecord& paper : settings.papers)
        records.push_back(WritableBytes(paper));
    // Relies on each list having an element, which ChooseRecords ensures by resizing it to one as
    // it adds the kind.
    for (auto& [kind, codes] : settings.codeRecords)
        records.push_back(WritableBytes(codes.front()));
    return records;
}

// Most fields are switches and small codes, and a byte of those is mostly zero.
void Scatter(std::span<uint8_t> record, std::minstd_rand& random, unsigned nDensity)
{
    constexpr uint8_t Masks[] = {0x01, 0x01, 0x03, 0x07, 0x0F, 0x3F, 0xFF, 0xFF};
    for (uint8_t& byte : record) {
        const auto draw = random();
        // One draw serves three purposes: bits 16 to 23 decide whether the byte is set, bits 8 to
        // 10 choose the mask, and the low bits give the value. With a density of 128, the draw
        // 0x0040032D passes since 0x40 is 64, takes mask 3, which is 0x07, and yields 0x2D & 0x07
        // = 5. A density of 0 clears the whole record.
        byte = (draw >> 16 & 0xFF) < nDensity ? draw & Masks[draw >> 8 & 7] : 0;
    }
}

// Chance seldom makes a whole code of several bytes, and these open the way to whole families of senders.
void ScatterCodes(test::TestSettings& settings, std::minstd_rand& random)
{
    const auto below = [&](uint16_t nLimit) { return static_cast<uint16_t>((random() >> 8) % nLimit); };
    MainPrivateData& main = settings.main;
    main.dwStorage.mode = static_cast<StorageMode>(below(12));
    // Restricted to the modes 5 to 8, unlike the storage mode above.
    main.dwSeparation.mode = static_cast<StorageMode>(5 + below(4));
    main.dwJobProcess.kind = static_cast<JobProcess>(below(5));
    main.dwStorage.bOn = below(2);
    main.dwSeparation.bOn = below(2);
    main.dwJobProcess.bOn = below(2);
    main.wBoxSource = below(3);
    main.wPaperIndex = below(3);
    main.wMediaIndex = 0;

    ModulePrivateData& module = settings.module;
    module.dwJobOptionBits.bStorageUnit = below(4) > 0;
    module.wPanelUserSource = static_cast<OwnerNameSource>(below(3));
    module.wSecurityLevel = static_cast<SecurityLevel>(below(6));
    module.dwSaveOptions.mode = static_cast<SaveMode>(below(3));
    module.dwSaveOptions.fileName = static_cast<FileNameChoice>(below(2));
    module.dwPolicyDialogForm = below(2);

    MdBase& model = settings.model;
    model.wPclXlVersion = below(2) ? 11 : 20;
    model.wPdfLevel = 16 + below(3);
    model.wLoginForm = below(3);
    model.wModelCode = below(80);

    // Half of the draws stay among the first sixteen codes. The device mode and the paper records
    // use the same function, so their codes have a fair chance to agree.
    const auto paper = [&] { return below(2) ? below(16) : below(Paper::SecondNagagata3 + 1); };
    settings.devMode.dmPaperSize = paper();
    settings.devMode.dmCopies = below(4);
    settings.devMode.dmMediaType = below(2) ? below(3) : 256 + below(36);
    for (PaperRecord& record : settings.papers)
        record.wPaperCode = paper();
    for (auto& [kind, codes] : settings.codeRecords)
        codes.front().wCode = below(100);
    if (settings.finisher)
        settings.finisher->wCode = below(100);
}

void ChooseRecords(Input& input, Host& host)
{
    test::TestSettings& settings = host.settings;
    // The comma fold goes through the records from left to right, with one byte of input for each.
    // A record is left out in one case of sixteen, and input that has run out supplies them all.
    const auto supply = [&](auto&... optionals) { ((input.Rarely() ? void() : void(optionals.emplace())), ...); };
    supply(settings.finisher, settings.optionTable, settings.environmentReport, settings.watermark, host.jobInfo);
    settings.papers.resize(input.Below(3));
    for (const ModelItem kind : {ModelItem::MediaType, ModelItem::InputTray, ModelItem::OutputMedia}) {
        if (!input.Rarely())
            settings.codeRecords[kind].resize(1);
    }
    // These flags are independent of the records, which exist and are scattered even when the host
    // is told that they are missing.
    for (bool* pHas : {&settings.bHasMain, &settings.bHasModule, &settings.bHasModel, &settings.bHasDevMode})
        *pHas = !input.Rarely();
}

// Each place takes one of a few texts, or stays as it is.
class TextDealer {
public:
    explicit TextDealer(Input& input)
        : m_random(input.Any<uint16_t>()), m_texts{input.Text(), input.Text(), input.Text()}
    {
        // Up to five doublings make the first text 32 times as long. With the 255 units that Text
        // can give, this comes to 8160, from only one more byte of input.
        for (size_t nDoublings = input.Below(6); nDoublings > 0; --nDoublings)
            m_texts[0] += m_texts[0];
    }

    template <class... Places>
    void Deal(Places&... places)
    {
        (Put(places), ...);
    }

    // The text in one of the forms in which values are stored.
    std::optional<Bytes> Value()
    {
        // Nothing is drawn in two cases of five, and then the caller stores no value under that
        // name.
        const std::u16string* pText = Draw();
        if (!pText)
            return std::nullopt;
        const std::string text = Narrow(*pText);
        switch (m_random() % 5) {
        case 0:
            return test::WideValue(*pText);
        case 1:
            // Ignores the text that was drawn, so that settings read as a number are found
            // switched on.
            return test::NumberValue(1);
        case 2:
            return CCodeScrambler().Scramble(text, 130);
        case 3:
            return Bytes(text.begin(), text.end());
        default:
            return test::TextValue(text);
        }
    }

private:
    const std::u16string* Draw()
    {
        // The two choices beyond the texts mean that the place keeps what it had.
        const size_t nChoice = m_random() % (std::size(m_texts) + 2);
        return nChoice < std::size(m_texts) ? &m_texts[nChoice] : nullptr;
    }

    template <class Place>
    void Put(Place& place)
    {
        if (const std::u16string* pText = Draw())
            Assign(place, *pText);
    }

    static void Assign(std::u16string& place, const std::u16string& text) { place = text; }
    static void Assign(std::optional<std::u16string>& place, const std::u16string& text) { place = text; }
    static void Assign(std::string& place, const std::u16string& text) { place = Narrow(text); }

    // A text that fills its field has no terminator.
    template <class Char, size_t N>
    static void Assign(FixedText<Char, N>& place, const std::u16string& text)
    {
        // Longer texts are cut, and shorter ones are padded with zeros over whatever Scatter left.
        // In a field of one-byte characters only the low byte of a unit stays: U+0141 becomes
        // 0x41, the letter A.
        for (size_t i = 0; i < N; ++i)
            place.units[i] = i < text.size() ? static_cast<Char>(text[i]) : Char();
    }

    std::minstd_rand m_random;
    std::u16string m_texts[3];
};

} // namespace

void ChooseSettings(Input& input, Job& job)
{
    test::TestSettings& settings = job.host.settings;
    std::minstd_rand random(input.Any<uint32_t>());
    const uint8_t nDensity = input.Byte();
    // Has to come before RecordsOf, since it creates the optional records and sizes the lists that
    // the spans point into.
    ChooseRecords(input, job.host);
    // Replaces every byte of the records, including the defaults that the Job constructor put
    // there, such as the number of copies.
    for (const std::span<uint8_t> record : RecordsOf(job.host))
        Scatter(record, random, nDensity);
    // Comes after Scatter, which would overwrite the codes. In the rare case that it is skipped,
    // the codes keep their scattered bytes and may lie outside the usual ranges.
    if (!input.Rarely())
        ScatterCodes(settings, random);

    // Capabilities are single bits, and one that is off hides whole senders.
    MdBase& model = settings.model;
    // Take may return fewer than four bytes. Once the input ends, the rest of these words keep
    // their scattered bits, unlike values read with Any, which become zero.
    for (uint32_t MdBase::*pWord :
         {&MdBase::dwModelCaps1, &MdBase::dwModelCaps2, &MdBase::dwModelCaps3, &MdBase::dwModelCaps4,
          &MdBase::dwModelCaps5, &MdBase::dwModelCaps6, &MdBase::dwModelCaps7, &MdBase::dwModelCaps8})
        std::ranges::copy(input.Take(sizeof(uint32_t)), reinterpret_cast<uint8_t*>(&(model.*pWord)));
    if (input.Rarely())
        model.Set(ModelField::FamilyCode, ModelFamily::NumberedJobs);
    settings.resolution.wDpiX = settings.resolution.wDpiY = input.OneOf<uint16_t>({600, 300, 1200, 1, UINT16_MAX, 0});
    settings.paperSize = {input.Number(), input.Number()};

    // The switches take their bits from the lowest up, and the top six of the sixteen go unused.
    // The value 0x0041, for example, turns on bSharedValueStore and bNtFamily, the first and the
    // seventh.
    uint16_t switches = input.Any<uint16_t>();
    for (bool* pSwitch :
         {&settings.bSharedValueStore, &settings.bUserValueStoreDisabled, &settings.bExcelDocument,
          &settings.bCustomBoxPerUser, &settings.bFlag206, &settings.bFlag242, &job.machine.system.version.bNtFamily,
          &job.machine.network.bHasIpHelper, &job.host.layout.bActive, &job.host.layout.bPending}) {
        *pSwitch = switches & 1;
        switches >>= 1;
    }
    settings.dictalineSetting = input.OneOf<std::optional<bool>>({std::nullopt, true, false});
    settings.dwEnvironmentCode = input.Flag() ? AnsiEnvironment : 0;
    settings.jobOrientation = input.Flag() ? Orientation::Landscape : Orientation::Portrait;
    settings.nUILanguage = input.Any<uint16_t>();
    job.machine.SetTrace(input.Rarely());
}

void ChooseTexts(Input& input, Job& job)
{
    test::TestSettings& settings = job.host.settings;
    MainPrivateData& main = settings.main;
    ModulePrivateData& module = settings.module;
    test::TestSystem& system = job.machine.system;

    // The system object outlives the machine, and the dealer may pass over any place. Without
    // these assignments a name, path or account from an earlier input could remain and make the
    // run depend on what came before.
    system.userName.reset();
    system.programPath = input.OneOf<std::u16string_view>({u"C:\\Writer.exe", u"iexplore.exe", u"explorer.exe"});
    system.dnsAccount = system.samAccount = {"", input.Byte()};

    // The last read from the input in this function. Everything below follows from the dealer's
    // seed and texts, so changing the order of the places or adding one gives later places other
    // texts.
    TextDealer dealer(input);
    dealer.Deal(job.host.documentName, settings.printerName, settings.serverName, settings.portName, system.userName,
                system.programPath, system.dnsAccount.text, system.samAccount.text);
    dealer.Deal(main.szJobName, main.szLongJobName, main.szJobNameOverride, main.szPrivateDataBox, main.szJobProcessBox,
                main.szStatusAddress, main.szOperatorMessage, main.szBoxPassword, main.Tesv.wszUsernameTesv);
    dealer.Deal(module.szAccountId, module.szOwnerPassword, module.szUserPassword, module.wszDefaultFolder,
                module.wszTargetFile, module.szShortLoginName, module.szShortLoginPassword, module.szLongLoginName,
                module.szLongLoginPassword, module.szExtendedLoginName, module.wszTesvClientName, module.wszTesvUserId,
                module.wszTesvUserInfo, module.wszNoticeAddress, module.wszLongNoticeAddress, module.szUserName1,
                module.szUserName2, module.wszUserName, module.szDateStamp);
    if (auto& report = settings.environmentReport)
        dealer.Deal(report->wszOsVersion, report->wszPrinterModel, report->wszPort, report->wszOrientation);
    for (uint32_t nId = notice::TextId::Heading; nId <= notice::TextId::TitleUp; ++nId)
        dealer.Deal(settings.hostStrings[nId]);

    for (const char* pszName : ValueNames) {
        if (const std::optional<Bytes> value = dealer.Value()) {
            // Every store gets the same value under the same name, so it makes no difference to
            // the value which of them the module asks.
            settings.userValues[pszName] = settings.sharedValues[pszName] = settings.hostValues[pszName] = *value;
            job.machine.registry.values[Widen(pszName)] = *value;
            settings.jobIds[pszName] = AsText(*value);
        }
    }
}

void EditSettings(Input& input, Job& job)
{
    const std::vector<std::span<uint8_t>> records = RecordsOf(job.host);
    // Each edit takes four bytes: one for the record, two for the offset and one for the new
    // value. An offset of 258 in a record of 100 bytes lands on byte 58. Edits can also undo the
    // ranges that ScatterCodes keeps, and if the input ends within an edit, its remaining bytes
    // count as zero.
    while (!input.IsUsedUp()) {
        const std::span<uint8_t> record = records[input.Below(records.size())];
        const size_t nOffset = input.Any<uint16_t>() % record.size();
        record[nOffset] = input.Byte();
    }
}

} // namespace dodezo::fuzz
