#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "host/Queries.h"
#include "jobheader/cluster/ClusterApi.h"
#include "platform/System.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr char16_t FirstUserDefinedCharacter = 0xE000;

// By Windows character set: Shift-JIS, Hangul, GB 2312 and Big5.
constexpr Row<uint8_t, char16_t> LastUserDefinedCharacters[] = {
    {128, 0xE757},
    {129, 0xE0BB},
    {134, 0xEDE7},
    {136, 0xF848},
};

std::optional<uint16_t> GlyphCount(CApiFontData* pFontData)
{
    constexpr uint32_t MaxpTag = ByteSwap32('m' << 24 | 'a' << 16 | 'x' << 8 | 'p');
    constexpr size_t NumGlyphsOffset = 4;

    uint8_t head[NumGlyphsOffset + sizeof(uint16_t)] = {};
    const auto read = [&](void* pBuffer, uint32_t dwSize) {
        const uint32_t nBytes = pFontData->GetFontTable(MaxpTag, 0, pBuffer, dwSize);
        return nBytes >= sizeof head && nBytes != CApiFontData::Failed;
    };
    if (!pFontData || !read(nullptr, 0) || !read(head, sizeof head))
        return std::nullopt;
    return BigEndianReader(head).U16(NumGlyphsOffset);
}

} // namespace

CPDLInit::CPDLInit()
{
    m_cluster.bClusterOs = IsWindows2003OrLater();
    if (m_cluster.bClusterOs)
        LoadClusterApi();
    m_cluster.bClusterServer = IsClusterServer();
}

CPDLInit::~CPDLInit() = default;

bool CPDLInit::IsUnicodeModel(CApiPDLHost* pHost)
{
    return IsModelSwitchOn(*pHost, "IsUnicodeModel");
}

bool CPDLInit::IsWindows8OrLater()
{
    return platform::System::Get().Version().IsAtLeast(6, 2);
}

bool CPDLInit::IsWindows2003OrLater()
{
    const platform::SystemVersion version = platform::System::Get().Version();
    return version.bNtFamily && version.IsAtLeast(5, 2);
}

bool CPDLInit::HasOutOfRangeGlyph(const TextRecord& record)
{
    const FontDescription* pFont = record.pFont ? record.pFont->GetDescription() : nullptr;
    if (!pFont || pFont->flags.bDeviceFont || !record.pCodes || record.nCharacters <= 0)
        return false;

    const auto hasCodeIn = [&](char16_t first, char16_t last) {
        return std::any_of(record.pCodes, record.pCodes + record.nCharacters,
                           [=](char16_t code) { return code >= first && code <= last; });
    };
    if (pFont->flags.bGlyphIndices && !pFont->flags.bItalic) {
        const std::optional<uint16_t> nGlyphs = GlyphCount(record.pFont->GetFontData());
        return nGlyphs && hasCodeIn(*nGlyphs, UINT16_MAX);
    }
    const std::optional<char16_t> last = LookUp(LastUserDefinedCharacters, pFont->bCharSet);
    return last && hasCodeIn(FirstUserDefinedCharacter, *last);
}

std::string CPDLInit::CopyString(std::u16string_view text, bool bForce) const
{
    return dodezo::CopyString(text, m_nCodePage, bForce);
}

std::u16string CPDLInit::CopyString(std::string_view text, bool bForce) const
{
    return dodezo::CopyString(text, m_nCodePage, bForce);
}

std::string CPDLInit::DigitValuesToText(ByteView values)
{
    std::string digits;
    for (const uint8_t value : values) {
        if (value > 9 && (value < '0' || value > '9'))
            break;
        digits += static_cast<char>(value <= 9 ? '0' + value : value);
    }
    return digits;
}

Bytes CPDLInit::DigitTextToValues(std::string_view text)
{
    Bytes values;
    for (const uint8_t ch : AsBytes(text)) {
        const int value = ch >= '0' ? ch - '0' : ch;
        values.push_back(value <= 9 ? value : 0);
    }
    return values;
}

} // namespace dodezo
