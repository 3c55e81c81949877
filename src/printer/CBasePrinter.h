#pragma once

#include "base/CObjArray.h"
#include "host/DrawingObjects.h"
#include "pdf/font/CFontInPrinter.h"

#include <cstdint>
#include <span>
#include <unordered_map>

namespace dodezo {

class CRecordInPrinter;

// What every printer keeps, whatever its language: the fonts that it has taken into use, within a memory budget.
class CBasePrinter {
public:
    CBasePrinter() = default;
    virtual ~CBasePrinter() = default;
    CBasePrinter(const CBasePrinter&) = delete;
    CBasePrinter& operator=(const CBasePrinter&) = delete;

    // The fonts that the cache passes to these have a description. IsSameFont may be stricter than
    // CFontInPrinter::Matches but not laxer, because only records with the font's fingerprint are offered to it.
    virtual bool IsSameRecord(const CRecordInPrinter& stored, const CRecordInPrinter& fresh) = 0;
    virtual bool IsSameFont(const CFontInPrinter& record, uint32_t dwKey, CApiObjFont& font) = 0;
    virtual uint32_t ReleaseFont(CFontInPrinter& record) = 0; // the record is about to leave the cache
    virtual uint32_t HashFont(CApiObjFont& font) = 0;
    virtual uint32_t HashRecord(const CRecordInPrinter& record) = 0;
    virtual uint32_t DownloadRecord(const CRecordInPrinter& record) = 0;

    // The font cache (CBasePrinterFonts.cpp)

    // The font's record, which is made if the font is new; null for no font, or one without a description. As long
    // as nothing is evicted or cleared, a record's sequence number is its place in GetFontsInPrinter().
    CFontInPrinter* GetFontInPrinter(CApiObjFont* pFont, bool bNoEviction);
    [[nodiscard]] CObjArray<CFontInPrinter>& GetFontsInPrinter() { return m_fontRecords; }

    // True when it was the current font already.
    bool SelectFontInPrinter(CFontInPrinter& record);

    // How many different codes of the list the font has not used yet.
    uint32_t CountNewCodes(CApiObjFont* pFont, std::span<const uint16_t> codes);

    // Evicts the font that was used least recently; false when none can go.
    bool FreeFontInPrinter();

    // Evicts fonts until the bytes fit into the budget, or none can go.
    void ReserveFontMemory(uint32_t nBytes);

    // Charges the font that is being downloaded; false when there is none.
    bool AddFontMemory(uint32_t nBytes);

    // False when the cache was empty.
    bool ClearFontsInPrinter(bool bRelease);

protected:
    void SetDownloadingFont(CFontInPrinter* pRecord) { m_pDownloadingFont = pRecord; }
    [[nodiscard]] uint32_t GetMemoryInUse() const { return m_nMemoryInUse; }

private:
    static constexpr uint32_t MemoryBudget = 2'000'000;

    CFontInPrinter* FindFont(uint32_t dwKey, CApiObjFont& font, const FontDescription& description);
    CFontInPrinter& AddFont(uint32_t dwKey, const FontDescription& description);
    CFontInPrinter* FindFontToEvict();
    void RefundMemory(const CFontInPrinter& record);

    uint32_t m_nMemoryInUse = 0;

    CObjArray<CFontInPrinter> m_fontRecords;
    std::unordered_multimap<size_t, CFontInPrinter*> m_fontsByFingerprint;
    CFontInPrinter* m_pCurrentFont = nullptr;
    CFontInPrinter* m_pDownloadingFont = nullptr;
    CFontInPrinter* m_pLastFoundFont = nullptr;
    uint32_t m_nFontUseClock = 0;
    uint32_t m_nFontSequence = 0;
};

} // namespace dodezo
