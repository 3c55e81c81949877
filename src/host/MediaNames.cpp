/*
 * Turns paper and media codes into the words of two vocabularies, PJL and Dictaline. Two constant
 * tables hold one row per code with both words, and the public functions pick the column by
 * passing a pointer to a member of Names. NameIn reduces a missing row and an empty word to the
 * same empty result, so each caller settles its own fallback. Job settings can override the tables
 * in two cases: special sheets and metric paper names. The views returned refer to string
 * literals, so they outlive the call.
 */
#include "host/MediaNames.h"

#include "base/Table.h"

namespace dodezo {
namespace {

// Either is empty where its vocabulary has no word.
struct Names {
    std::string_view pjl;
    std::string_view dictaline;
};

// Different codes may share a word, so a name can't be turned back into its code: EnvelopePersonal
// and Envelope6 are both "COM6" in PJL, but only Envelope6 has a Dictaline word.
constexpr Row<uint16_t, Names> PaperNames[] = {
    {Paper::Letter, {"LETTER", "LETTER"}},
    {Paper::Tabloid, {"LEDGER", "LEDGER"}},
    {Paper::Ledger, {"LEDGER", ""}},
    {Paper::Legal, {"LEGAL", "LEGAL"}},
    {Paper::Statement, {"STATEMENT", "STATEMENT"}},
    {Paper::Executive, {"EXECUTIVE", "EXECUTIVE"}},
    {Paper::A3, {"A3", "A3"}},
    {Paper::A4, {"A4", "A4"}},
    {Paper::A5, {"A5", "A5"}},
    {Paper::B4, {"B4", "B4"}},
    {Paper::B5, {"B5", "B5"}},
    {Paper::Folio, {"FOLIO", "FOLIO"}},
    {Paper::Envelope9, {"COM9", "ENVELOPE_9"}},
    {Paper::Envelope10, {"COM10", "ENVELOPE_10"}},
    {Paper::EnvelopeDL, {"DL", "ENVELOPE_DL"}},
    {Paper::EnvelopeC5, {"C5", "ENVELOPE_C5"}},
    {Paper::EnvelopeC4, {"C4", "ENVELOPE_C4"}},
    {Paper::EnvelopeC6, {"YOUKEI2", ""}},
    {Paper::EnvelopeMonarch, {"MONARCH", "ENVELOPE_MONARCH"}},
    {Paper::EnvelopePersonal, {"COM6", ""}},
    {Paper::JapanesePostcard, {"JPOST", ""}},
    {Paper::Kakugata2, {"KAKUGATA2", ""}},
    {Paper::Nagagata3, {"NAGAGATA3", ""}},
    {Paper::Nagagata4, {"NAGAGATA4", ""}},
    {Paper::DoubleJapanesePostcard, {"JPOSTD", ""}},
    {Paper::EnvelopeYou4, {"YOUKEI4", ""}},
    {Paper::A6, {"A6", "A6"}},
    {Paper::B6, {"B6", "B6"}},
    {Paper::IsoB5, {"ISOB5", "B5_ISO"}},
    {Paper::Envelope6, {"COM6", "ENVELOPE_6"}},
    {Paper::StockForm, {"", "STOCK_FORM"}},
    {Paper::Hagaki, {"JPOST", "HAGAKI"}},
    {Paper::OufukuHagaki, {"JPOSTD", "OUFUKU_HAGAKI"}},
    {Paper::Youkei2, {"YOUKEI2", "YOUKEI_2"}},
    {Paper::Youkei4, {"YOUKEI4", "YOUKEI_4"}},
    {Paper::Oficio2, {"OFICIO2", "OFICIO_II"}},
    {Paper::A3Wide, {"A3WIDE", "A3_WIDE"}},
    {Paper::LedgerWide, {"LDWIDE", "LEDGER_WIDE"}},
    {Paper::FullBleed12x18, {"FB12X18", "_12_X_18"}},
    {Paper::Roc8K, {"ROC8K", "_8K"}},
    {Paper::Roc16K, {"ROC16K", "_16K"}},
    {Paper::Foolscap, {"FF8.5X13.5", "_8_5_X_13_5"}},
    {Paper::Younaga3, {"YOUNAGA3", ""}},
};

// Serves both as a table entry and as the fallback in MediaName, as does UnspecifiedMedia.
constexpr Names AutomaticMedia = {"AUTO", "AUTO"};
constexpr Names UnspecifiedMedia = {"NONE", "UNSPECIFIED"};

constexpr Row<uint32_t, Names> MediaNames[] = {
    {Media::Plain, {"PLAIN", "PLAIN"}},
    {Media::Transparency, {"TRANSPARENCY", "TRANSPARENCY"}},
    {Media::Bond, {"BOND", "BOND"}},
    {Media::Recycled, {"RECYCLED", "RECYCLE"}},
    {Media::Vellum, {"VELLUM", "VELLUM"}},
    {Media::Rough, {"ROUGH", "ROUGH"}},
    {Media::Letterhead, {"LETTERHEAD", "LETTERHEAD"}},
    {Media::Color, {"COLOR", "COLOR"}},
    {Media::Prepunched, {"PREPUNCHED", "PREPUNCHED"}},
    {Media::Envelope, {"ENVELOPE", "ENVELOPE"}},
    {Media::Cardstock, {"CARDSTOCK", "CARDSTOCK"}},
    {Media::Custom1, {"CUSTOM1", "CUSTOM1"}},
    {Media::Custom2, {"CUSTOM2", "CUSTOM2"}},
    {Media::Custom3, {"CUSTOM3", "CUSTOM3"}},
    {Media::Custom4, {"CUSTOM4", "CUSTOM4"}},
    {Media::Custom5, {"CUSTOM5", "CUSTOM5"}},
    {Media::Custom6, {"CUSTOM6", "CUSTOM6"}},
    {Media::Custom7, {"CUSTOM7", "CUSTOM7"}},
    {Media::Custom8, {"CUSTOM8", "CUSTOM8"}},
    {Media::IndexTabs, {"", "INDEXTABS"}},
    {Media::Labels, {"LABELS", "LABELS"}},
    {Media::Preprinted, {"PREPRINTED", "PREPRINTED"}},
    {Media::Automatic, AutomaticMedia},
    {Media::SecondAutomatic, AutomaticMedia},
    {Media::Coated, {"COATED", "COATED"}},
    {Media::SecondSide, {"SECONDSIDE", "_2ND_SIDE"}},
    {Media::Thick, {"THICK", "THICK"}},
    {Media::Fine, {"FINE", "HIGH_QUALITY"}},
    {Media::Unspecified, UnspecifiedMedia},
};

std::optional<std::string_view> NameIn(std::string_view Names::*vocabulary, const std::optional<Names>& names)
{
    // A code without a row becomes a Names with two empty views, so the test below covers both
    // kinds of missing name.
    const std::string_view name = names.value_or(Names()).*vocabulary;
    return name.empty() ? std::nullopt : std::optional(name);
}

// Always yields a word. IndexTabs, for example, has no PJL word, so it becomes "NONE" on a model
// with the UnspecifiedMedia capability and "AUTO" on others.
std::string_view MediaName(std::string_view Names::*vocabulary, const MdBase& model, uint32_t nMediaCode)
{
    // The capability matters only for codes without a word; Media::Unspecified has its own row and
    // gives "NONE" in PJL on every model.
    const Names& unnamed = model.Has(ModelCap::UnspecifiedMedia) ? UnspecifiedMedia : AutomaticMedia;
    return NameIn(vocabulary, LookUp(MediaNames, nMediaCode)).value_or(unnamed.*vocabulary);
}

} // namespace

std::optional<std::string_view> PjlPaperName(uint16_t wPaperCode)
{
    // StockForm has a row but an empty PJL word, so it gives nothing, just like an unknown code.
    return NameIn(&Names::pjl, LookUp(PaperNames, wPaperCode));
}

std::string_view PjlMediaName(const JobRecords& job, uint32_t nMediaCode)
{
    // Special sheets are tested first because they override even a code that has a word of its
    // own.
    return job.main.HasSpecialSheets() ? AutomaticMedia.pjl : MediaName(&Names::pjl, job.model, nMediaCode);
}

std::string_view DictalinePaperName(const JobRecords& job, uint16_t wPaperCode)
{
    // Must precede the lookup, which would find the table's "_8_5_X_13_5" for the same paper.
    if (wPaperCode == Paper::Foolscap && job.module.wMetricPaperNames)
        return "_216_X_340";
    // Ledger ends up as "CUSTOM" here although PJL calls it "LEDGER".
    return NameIn(&Names::dictaline, LookUp(PaperNames, wPaperCode)).value_or("CUSTOM");
}

// Unlike PjlMediaName, this ignores special sheets and names the code it is given.
std::string_view DictalineMediaName(const JobRecords& job, uint32_t nMediaCode)
{
    return MediaName(&Names::dictaline, job.model, nMediaCode);
}

} // namespace dodezo
