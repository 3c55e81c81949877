#pragma once

#include "base/CObjArray.h"
#include "host/DrawingObjects.h"
#include "pdf/font/CFontInPrinter.h"
#include "printer/CRecordInPrinter.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

namespace dodezo {

uint32_t CharsetToCodePage(uint8_t bCharSet);

// What every printer keeps, whatever its language: the fonts and data records that it has taken into use, within a
// memory budget.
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

    // The record cache (CBasePrinterRecords.cpp)

    enum class RecordResult {
        Failed,
        Stored,
        Known, // an equal record was there, and has taken the new one's key
    };
    static constexpr uint16_t NoRecord = 0xFFFF;

    // A record is built block by block; EndRecord then downloads it, unless the device has it already.
    void BeginRecord(const RecordHeader& header);
    void BeginRecordWithData(const RecordHeader& header, ByteView privateData);
    bool AddRecordBlock(const RecordBlockHeader& header, ByteView data);
    RecordResult EndRecord();

    CRecordInPrinter* FindRecordInPrinter(uint16_t wKey);
    uint16_t GetRecordIndex(uint16_t wKey);
    CRecordInPrinter* FindLRURecord();

    // False when the cache was empty.
    bool DeleteAllRecords();

    // Code pages and character codes (CBasePrinterCodes.cpp)

    // No font counts as Western; so does a symbol font, for the two that ask for an ANSI code page.
    static uint32_t GetFontCodePage(const CFontInPrinter* pRecord);
    static uint32_t GetHostFontCodePage(CApiObjFont* pFont);
    static uint32_t GetFontAnsiCodePage(const CFontInPrinter* pRecord);
    static uint32_t GetHostFontAnsiCodePage(CApiObjFont* pFont);

    static std::string WideToMultiByte(uint32_t nCodePage, std::u16string_view text);

    // The one or two bytes that select a character of the font on the device.
    static std::string EncodeCharCode(const CFontInPrinter& record, char16_t character);

protected:
    void SetDownloadingFont(CFontInPrinter* pRecord) { m_pDownloadingFont = pRecord; }
    [[nodiscard]] uint32_t GetMemoryInUse() const { return m_nMemoryInUse; }

private:
    static constexpr uint32_t MemoryBudget = 2'000'000;

    CFontInPrinter* FindFont(uint32_t dwKey, CApiObjFont& font, const FontDescription& description);
    CFontInPrinter& AddFont(uint32_t dwKey, const FontDescription& description);
    CFontInPrinter* FindFontToEvict();
    void RefundMemory(const CFontInPrinter& record);
    void FinishRecordAs(CRecordInPrinter& kept);

    uint32_t m_nMemoryInUse = 0;

    CObjArray<CFontInPrinter> m_fontRecords;
    std::unordered_multimap<size_t, CFontInPrinter*> m_fontsByFingerprint;
    CFontInPrinter* m_pCurrentFont = nullptr;
    CFontInPrinter* m_pDownloadingFont = nullptr;
    CFontInPrinter* m_pLastFoundFont = nullptr;
    uint32_t m_nFontUseClock = 0;
    uint32_t m_nFontSequence = 0;

    CObjArray<CRecordInPrinter> m_records;
    CRecordInPrinter* m_pCurrentRecord = nullptr;
    CRecordInPrinter* m_pLastFoundRecord = nullptr;
    uint32_t m_nRecordUseClock = 0;
};

} // namespace dodezo
