#pragma once

#include "host/DrawingRecords.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dodezo {

// A font of the host as the document uses it: what tells it from other fonts, and which of its codes are in use. The
// printer's font cache owns it.
class CFontInPrinter {
public:
    explicit CFontInPrinter(uint32_t dwKey = 0, uint32_t nSequence = 0);

    // The key of a font, and whether this record stands for it.
    [[nodiscard]] static uint32_t Hash(const FontDescription& description);
    [[nodiscard]] bool Matches(uint32_t dwKey, const FontDescription& description) const;

    // Tells apart most fonts that share a key, yet is equal for a record and every font that it matches.
    [[nodiscard]] static size_t Fingerprint(uint32_t dwKey, const FontDescription& description);

    void SetFontInfo(const FontDescription& description);

    // A copy of the host's description, whose names are the record's own.
    [[nodiscard]] const FontDescription& GetDescription() const { return m_description; }
    [[nodiscard]] bool IsDeviceFont() const { return m_description.flags.bDeviceFont; }
    [[nodiscard]] bool IsSingleByte() const { return m_description.flags.bSingleByte; }
    [[nodiscard]] bool HasGlyphIndices() const { return m_description.flags.bGlyphIndices; }

    [[nodiscard]] uint32_t GetKey() const { return m_dwKey; }
    [[nodiscard]] uint32_t GetSequenceNumber() const { return m_nSequence; }
    [[nodiscard]] uint32_t GetUseStamp() const { return m_nUseStamp; }
    void SetUseStamp(uint32_t nStamp) { m_nUseStamp = nStamp; }
    [[nodiscard]] uint32_t GetMemorySize() const { return m_nMemorySize; }
    void AddMemory(uint32_t nBytes) { m_nMemorySize += nBytes; }

    // The font's objects are written, or the device has the font itself.
    [[nodiscard]] bool IsDownloaded() const { return m_bDownloaded; }
    void SetDownloaded() { m_bDownloaded = true; }

    // The codes in use. A device font has every code, and lists none.
    void MarkCode(uint16_t wCode, uint32_t nBytes);
    [[nodiscard]] bool IsCodeMarked(uint16_t wCode) const
    {
        const CodePage* pPage = m_usedCodes[wCode / PageSize].get();
        return IsDeviceFont() || (pPage && (*pPage)[wCode % PageSize]);
    }
    [[nodiscard]] std::vector<uint16_t> GetMarkedCodes() const; // ascending

    // The first page of 256 codes, from the given one on, that has a code in use.
    [[nodiscard]] std::optional<uint8_t> FindNextPage(size_t nFrom) const;

    // The codes by which a device knows the characters that were downloaded to it. Their low byte is never 0; the
    // code 0 says that there is none, or that a device font needs none.
    uint16_t AllocDownloadCode(uint16_t wCode, uint32_t nBytes);
    uint16_t StoreDownloadCode(uint16_t wCode, uint32_t nBytes); // gives the last code out again
    [[nodiscard]] uint16_t GetDownloadCode(uint16_t wCode) const;

    CFontInPrinter(const CFontInPrinter&) = delete;
    CFontInPrinter& operator=(const CFontInPrinter&) = delete;

private:
    static constexpr size_t PageSize = 256;
    static constexpr size_t PageCount = 256;
    using CodePage = std::bitset<PageSize>;

    FontDescription m_description{};
    std::u16string m_firstName;
    std::u16string m_secondName;
    uint32_t m_dwKey;
    uint32_t m_nSequence;
    uint32_t m_nUseStamp = 0;
    uint32_t m_nMemorySize = 0;
    bool m_bDownloaded = false;
    std::array<std::unique_ptr<CodePage>, PageCount> m_usedCodes;
    std::vector<uint16_t> m_downloadCodes; // by character code
    uint16_t m_wLastDownloadCode = 0;
};

} // namespace dodezo
