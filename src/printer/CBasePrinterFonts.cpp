#include "printer/CBasePrinter.h"

#include <algorithm>
#include <unordered_set>

namespace dodezo {
namespace {

constexpr size_t MostFontsBeforeEviction = 256;
constexpr uint32_t MemoryMargin = 20'000;

} // namespace

CFontInPrinter* CBasePrinter::GetFontInPrinter(CApiObjFont* pFont, bool bNoEviction)
{
    const FontDescription* pDescription = pFont ? pFont->GetDescription() : nullptr;
    if (!pDescription)
        return nullptr;

    const uint32_t dwKey = HashFont(*pFont);
    CFontInPrinter* pRecord = FindFont(dwKey, *pFont, *pDescription);
    if (pRecord) {
        pRecord->SetFontInfo(*pDescription);
    } else {
        if (!bNoEviction && m_fontRecords.GetSize() > MostFontsBeforeEviction)
            FreeFontInPrinter();
        pRecord = &AddFont(dwKey, *pDescription);
    }
    pRecord->SetUseStamp(m_nFontUseClock++);
    m_pLastFoundFont = pRecord;
    return pRecord;
}

CFontInPrinter* CBasePrinter::FindFont(uint32_t dwKey, CApiObjFont& font, const FontDescription& description)
{
    if (m_pLastFoundFont && IsSameFont(*m_pLastFoundFont, dwKey, font))
        return m_pLastFoundFont;

    const auto candidates = m_fontsByFingerprint.equal_range(CFontInPrinter::Fingerprint(dwKey, description));
    const auto found = std::find_if(candidates.first, candidates.second,
                                    [&](const auto& entry) { return IsSameFont(*entry.second, dwKey, font); });
    return found != candidates.second ? found->second : nullptr;
}

CFontInPrinter& CBasePrinter::AddFont(uint32_t dwKey, const FontDescription& description)
{
    CFontInPrinter& record = m_fontRecords.Append(dwKey, m_nFontSequence);
    try {
        record.SetFontInfo(description);
        m_fontsByFingerprint.emplace(CFontInPrinter::Fingerprint(dwKey, description), &record);
    } catch (...) {
        m_fontRecords.Remove(&record); // or the sequence numbers would be out of step with the list
        throw;
    }
    ++m_nFontSequence;
    if (record.IsDeviceFont())
        record.SetDownloaded();
    return record;
}

bool CBasePrinter::SelectFontInPrinter(CFontInPrinter& record)
{
    record.SetUseStamp(m_nFontUseClock++);
    return std::exchange(m_pCurrentFont, &record) == &record;
}

uint32_t CBasePrinter::CountNewCodes(CApiObjFont* pFont, std::span<const uint16_t> codes)
{
    const CFontInPrinter* pRecord = GetFontInPrinter(pFont, false);
    if (!pRecord)
        return 0;

    std::unordered_set<uint16_t> fresh;
    for (const uint16_t wCode : codes) {
        if ((wCode || pRecord->HasGlyphIndices()) && !pRecord->IsCodeMarked(wCode))
            fresh.insert(wCode);
    }
    return static_cast<uint32_t>(fresh.size());
}

CFontInPrinter* CBasePrinter::FindFontToEvict()
{
    CFontInPrinter* pOldest = nullptr;
    for (CFontInPrinter& record : m_fontRecords) {
        const bool bBusy = &record == m_pCurrentFont || &record == m_pDownloadingFont;
        const bool bTakesMemory = record.GetMemorySize() && !record.IsDeviceFont();
        if (!bBusy && bTakesMemory && (!pOldest || record.GetUseStamp() < pOldest->GetUseStamp()))
            pOldest = &record;
    }
    if (pOldest)
        return pOldest;
    return m_pCurrentFont != m_pDownloadingFont ? m_pCurrentFont : nullptr;
}

bool CBasePrinter::FreeFontInPrinter()
{
    CFontInPrinter* pVictim = FindFontToEvict();
    if (!pVictim)
        return false;

    ReleaseFont(*pVictim);
    RefundMemory(*pVictim);
    if (m_pCurrentFont == pVictim)
        m_pCurrentFont = nullptr;
    m_pLastFoundFont = nullptr;
    std::erase_if(m_fontsByFingerprint, [pVictim](const auto& entry) { return entry.second == pVictim; });
    m_fontRecords.Remove(pVictim);
    return true;
}

void CBasePrinter::ReserveFontMemory(uint32_t nBytes)
{
    while (uint64_t{m_nMemoryInUse} + nBytes + MemoryMargin > MemoryBudget) {
        if (!FreeFontInPrinter())
            return;
    }
}

bool CBasePrinter::AddFontMemory(uint32_t nBytes)
{
    if (!m_pDownloadingFont)
        return false;
    m_pDownloadingFont->AddMemory(nBytes);
    m_nMemoryInUse += nBytes;
    return true;
}

// A record's size includes its marked codes, which the budget was never charged for.
void CBasePrinter::RefundMemory(const CFontInPrinter& record)
{
    m_nMemoryInUse -= std::min(m_nMemoryInUse, record.GetMemorySize());
}

bool CBasePrinter::ClearFontsInPrinter(bool bRelease)
{
    if (m_fontRecords.IsEmpty())
        return false;

    for (CFontInPrinter& record : m_fontRecords) {
        if (bRelease)
            ReleaseFont(record);
        RefundMemory(record);
    }
    m_pCurrentFont = m_pDownloadingFont = m_pLastFoundFont = nullptr;
    m_fontsByFingerprint.clear();
    m_fontRecords.RemoveAll();
    return true;
}

} // namespace dodezo
