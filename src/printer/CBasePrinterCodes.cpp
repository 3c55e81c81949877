#include "printer/CBasePrinter.h"

#include "base/Table.h"
#include "base/Text.h"

namespace dodezo {
namespace {

// Cyrillic device fonts are in the DOS code page, and Greek and Hebrew ones count as Western.
constexpr Row<uint8_t, uint32_t> CharSetCodePages[] = {
    {2, CodePage::Symbol}, {128, 932},  {129, 949},  {130, 1361}, {134, 936}, {136, 950},  {162, 1254},
    {163, 1258},           {178, 1256}, {186, 1257}, {204, 866},  {222, 874}, {238, 1250},
};

uint32_t WithoutSymbol(uint32_t nCodePage)
{
    return nCodePage == CodePage::Symbol ? CodePage::Western : nCodePage;
}

// A two-byte code keeps its second byte clear of the control characters, which leaves 224 values for it.
constexpr unsigned FirstSecondByte = 32;
constexpr unsigned SecondByteValues = 256 - FirstSecondByte;

std::string TwoByteCode(unsigned number, unsigned nFirstByteBase)
{
    return {static_cast<char>(number / SecondByteValues + nFirstByteBase),
            static_cast<char>(number % SecondByteValues + FirstSecondByte)};
}

} // namespace

uint32_t CharsetToCodePage(uint8_t bCharSet)
{
    return LookUp(CharSetCodePages, bCharSet).value_or(CodePage::Western);
}

uint32_t CBasePrinter::GetFontCodePage(const CFontInPrinter* pRecord)
{
    return pRecord ? CharsetToCodePage(pRecord->GetDescription().bCharSet) : CodePage::Western;
}

uint32_t CBasePrinter::GetHostFontCodePage(CApiObjFont* pFont)
{
    const FontDescription* pDescription = pFont ? pFont->GetDescription() : nullptr;
    return pDescription ? CharsetToCodePage(pDescription->bCharSet) : CodePage::Western;
}

uint32_t CBasePrinter::GetFontAnsiCodePage(const CFontInPrinter* pRecord)
{
    return WithoutSymbol(GetFontCodePage(pRecord));
}

uint32_t CBasePrinter::GetHostFontAnsiCodePage(CApiObjFont* pFont)
{
    return WithoutSymbol(GetHostFontCodePage(pFont));
}

std::string CBasePrinter::WideToMultiByte(uint32_t nCodePage, std::u16string_view text)
{
    return nCodePage == CodePage::Symbol ? Narrow(text) : TryToMultiByte(text, nCodePage).value_or("");
}

std::string CBasePrinter::EncodeCharCode(const CFontInPrinter& record, char16_t character)
{
    if (record.HasGlyphIndices())
        return TwoByteCode(character, character / SecondByteValues < 128 ? 128 : 16);
    if (record.IsDeviceFont())
        return WideToMultiByte(GetFontCodePage(&record), {&character, 1});
    return TwoByteCode(record.GetDownloadCode(character), 128);
}

} // namespace dodezo
