#include "pdf/font/CFontInPrinter.h"

#include "base/Bytes.h"
#include "base/Numbers.h"

#include <algorithm>
#include <string_view>

namespace dodezo {
namespace {

std::u16string_view NameAt(const FontDescription& description, const char16_t* pszName)
{
    return pszName && !description.flags.bDeviceFont ? pszName : u"";
}

std::u16string_view FirstName(const FontDescription& description)
{
    return NameAt(description, description.pszFirstName);
}

std::u16string_view SecondName(const FontDescription& description)
{
    return NameAt(description, description.pszSecondName);
}

uint32_t TwoUnits(std::u16string_view name, size_t nIndex)
{
    return uint32_t{name[nIndex]} | uint32_t{name[nIndex + 1]} << 16;
}

// As bytes, so that not-a-number equals itself and such a font is found again.
std::string_view Stretch(const FontDescription& description)
{
    return AsText(BytesOf(description.afStretch));
}

bool IsSameStyle(FontFlagBits a, FontFlagBits b)
{
    return a.bSizeDependent == b.bSizeDependent && a.bGlyphIndices == b.bGlyphIndices && a.bBold == b.bBold &&
           a.bItalic == b.bItalic && (a.bItalic || a.bItalicFace == b.bItalicFace);
}

} // namespace

CFontInPrinter::CFontInPrinter(uint32_t dwKey, uint32_t nSequence) : m_dwKey(dwKey), m_nSequence(nSequence)
{
    m_description.flags.bSingleByte = true;
}

uint32_t CFontInPrinter::Hash(const FontDescription& description)
{
    const FontFlagBits flags = description.flags;
    const std::u16string_view first = FirstName(description);
    const std::u16string_view second = SecondName(description);
    const auto nSize = Saturate<uint32_t>(description.fHeight * 600.0F);

    uint32_t dwHash = 0;
    if (first.size() > 2)
        dwHash ^= TwoUnits(first, 0) ^ TwoUnits(first, first.size() - 2);
    if (second.size() > 2)
        dwHash ^= TwoUnits(second, 0) << 8;
    dwHash += flags.bGlyphIndices;

    uint32_t dwStyle = 0;
    if (flags.bSizeDependent) {
        dwHash ^= nSize;
        dwStyle = (flags.bBold ? 64 : 0) + (flags.bItalic ? 128 : 0);
    } else if (flags.bDeviceFont) {
        dwHash = (dwHash + description.dwDeviceFont) ^ nSize;
    }
    return dwHash ^ ((static_cast<uint32_t>(first.size()) + dwStyle) * 0x555 + 0x11110421);
}

bool CFontInPrinter::Matches(uint32_t dwKey, const FontDescription& description) const
{
    const FontDescription& own = m_description;
    if (dwKey != m_dwKey || description.flags.bDeviceFont != own.flags.bDeviceFont ||
        description.flags.bSingleByte != own.flags.bSingleByte)
        return false;
    if (IsDeviceFont())
        return description.dwDeviceFont == own.dwDeviceFont && description.nEscapement == own.nEscapement;
    return IsSameStyle(description.flags, own.flags) && description.dwVariant == own.dwVariant &&
           Stretch(description) == Stretch(own) && FirstName(description) == m_firstName &&
           SecondName(description) == m_secondName;
}

size_t CFontInPrinter::Fingerprint(uint32_t dwKey, const FontDescription& description)
{
    size_t nPrint = dwKey;
    const auto mix = [&nPrint](const auto& value) {
        nPrint = nPrint * 1'000'003 + std::hash<std::decay_t<decltype(value)>>()(value);
    };
    if (description.flags.bDeviceFont) {
        mix(description.dwDeviceFont);
        mix(description.nEscapement);
    } else {
        mix(FirstName(description));
        mix(SecondName(description));
        mix(Stretch(description));
        mix(description.dwVariant);
    }
    return nPrint;
}

void CFontInPrinter::SetFontInfo(const FontDescription& description)
{
    m_firstName = FirstName(description);
    m_secondName = SecondName(description);
    m_description = description;
    m_description.pszFaceName = nullptr;
    m_description.pszFirstName = m_firstName.c_str();
    m_description.pszSecondName = m_secondName.c_str();
}

void CFontInPrinter::MarkCode(uint16_t wCode, uint32_t nBytes)
{
    if (IsDeviceFont())
        return;
    std::unique_ptr<CodePage>& page = m_usedCodes[wCode / PageSize];
    if (!page)
        page = std::make_unique<CodePage>();
    page->set(wCode % PageSize);
    AddMemory(nBytes);
}

std::optional<uint8_t> CFontInPrinter::FindNextPage(size_t nFrom) const
{
    for (size_t nPage = nFrom; nPage < PageCount; ++nPage) {
        if (m_usedCodes[nPage])
            return static_cast<uint8_t>(nPage);
    }
    return std::nullopt;
}

std::vector<uint16_t> CFontInPrinter::GetMarkedCodes() const
{
    std::vector<uint16_t> codes;
    for (auto nPage = FindNextPage(0); nPage; nPage = FindNextPage(*nPage + 1)) {
        for (size_t i = 0; i < PageSize; ++i) {
            if ((*m_usedCodes[*nPage])[i])
                codes.push_back(static_cast<uint16_t>(*nPage * PageSize + i));
        }
    }
    return codes;
}

uint16_t CFontInPrinter::AllocDownloadCode(uint16_t wCode, uint32_t nBytes)
{
    const bool bLastOfPage = m_wLastDownloadCode % PageSize == PageSize - 1;
    m_wLastDownloadCode += bLastOfPage ? 2 : 1;
    return StoreDownloadCode(wCode, nBytes);
}

uint16_t CFontInPrinter::StoreDownloadCode(uint16_t wCode, uint32_t nBytes)
{
    if (IsDeviceFont())
        return 0;
    m_downloadCodes.resize(std::max<size_t>(m_downloadCodes.size(), wCode + 1));
    m_downloadCodes[wCode] = m_wLastDownloadCode;
    AddMemory(nBytes);
    return m_wLastDownloadCode;
}

uint16_t CFontInPrinter::GetDownloadCode(uint16_t wCode) const
{
    return wCode < m_downloadCodes.size() ? m_downloadCodes[wCode] : 0;
}

} // namespace dodezo
