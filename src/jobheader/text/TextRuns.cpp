#include "jobheader/CPDLInit.h"

#include "base/Numbers.h"
#include "base/Table.h"

#include <algorithm>
#include <span>

namespace dodezo {
namespace {

constexpr char16_t IdeographicSpace = 0x3000;

TextClip ClassifyGlyph(const GlyphBox& box, Point position, float fScale, const Rect& clip)
{
    const Point size = ScaleSize(box.size, fScale);
    const int64_t left = int64_t{position.x} + Saturate<int32_t>(static_cast<float>(box.offset.x) * fScale);
    const int64_t top = int64_t{position.y} + Saturate<int32_t>(static_cast<float>(box.offset.y) * fScale);
    const int64_t right = left + size.x;
    const int64_t bottom = top + size.y;

    if (right < clip.left || left > clip.right || bottom < clip.top || top > clip.bottom)
        return TextClip::Outside;
    const bool bInside = left >= clip.left && right <= clip.right && top >= clip.top && bottom <= clip.bottom;
    return bInside ? TextClip::Inside : TextClip::Cut;
}

// Without a clip, only the page's left and top edges can cut.
TextClip ClassifyOnPage(std::span<const Point> positions)
{
    const bool bCut = std::any_of(positions.begin(), positions.end(), [](Point at) { return at.x < 0 || at.y < 0; });
    return bCut ? TextClip::Cut : TextClip::Inside;
}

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

// A run that cannot be measured counts as inside, which leaves it as it is.
TextClip CPDLInit::ClassifyTextClip(const TextRecord& record) const
{
    const std::span positions(record.pPositions, record.pPositions ? std::max(record.nCharacters, 0) : 0);
    if (!record.pClip)
        return ClassifyOnPage(positions);

    const FontDescription* pFont = record.pFont ? record.pFont->GetDescription() : nullptr;
    const Rect* pBounds = record.pClip->GetBounds();
    if (!m_pHost || !pBounds || !pFont || (pFont->dwDeviceFont && !pFont->pszFaceName))
        return TextClip::Inside;
    if (!record.pCodes && !positions.empty())
        return TextClip::Inside;

    const TextTransform* pTransform = m_pHost->GetTextTransform();
    const TextTransform transform = pTransform ? *pTransform : TextTransform();
    const float fScale = transform.flags.bScaled ? transform.fScale : 1.0F;
    const bool bSkipWideSpaces = m_nCodePage == CodePage::Japanese && !pFont->flags.bGlyphIndices;

    size_t nInside = 0;
    size_t nOutside = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (bSkipWideSpaces && record.pCodes[i] == IdeographicSpace)
            continue;
        CApiGlyphOutline* pGlyph = m_pHost->GetGlyphOutline(pFont->dwFontId, record.pCodes[i]);
        const GlyphBox* pBox = pGlyph ? pGlyph->GetMetrics(transform.flags.bOutline) : nullptr;
        if (!pBox)
            return TextClip::Inside;

        const TextClip place = ClassifyGlyph(*pBox, positions[i], fScale, *pBounds);
        nInside += place == TextClip::Inside;
        nOutside += place == TextClip::Outside;
    }

    if (nOutside == positions.size())
        return TextClip::Outside;
    return nInside == positions.size() ? TextClip::Inside : TextClip::Cut;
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

} // namespace dodezo
