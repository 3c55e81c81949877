#pragma once

#include "host/DrawingRecords.h"
#include "host/Slots.h"
#include "platform/Handles.h"

#include <cstdint>
#include <memory>

// The host's drawing objects, slot by slot (see host/Slots.h). Those in a drawing record are lent for the call; any
// pointer they return may be null.

namespace dodezo {

class CApiObjBitmap {
public:
    // Ends a bitmap that came from CApiPDLHost::CreateBitmapLike.
    /* 0 */ virtual void* Release(uint32_t dwFlags) = 0;

    /* 1 */ virtual platform::BitmapHandle GetHandle() = 0;
    DODEZO_UNUSED_SLOTS(2, 4)
    /* 6 */ virtual BitmapHeader* GetInfoHeader() = 0;
    /* 7 */ virtual PaletteEntry* GetColorTable() = 0;
    /* 8 */ virtual uint8_t* GetBits() = 0;

protected:
    ~CApiObjBitmap() = default;
};

using OwnedBitmap = Released<CApiObjBitmap>;

class CApiObjBrush {
public:
    // Ends a brush that came from CApiPDLHost::CreateBrush.
    /* 0 */ virtual void* Release(uint32_t dwFlags) = 0;

    /* 1 */ virtual BrushDescription* GetDescription() = 0;
    /* 2 */ virtual ColorRef GetColor() = 0;
    /* 3 */ virtual ColorRef GetHatchColor() = 0;

    // Gives a hatch brush a pattern: its lines are the 0 bits, and entry 0 of its colour table their colour.
    /* 4 */ virtual bool MakeHatchPattern(int32_t nWidth, int32_t nHeight, uint32_t dwFlags, uint16_t nPlanes,
                                          uint16_t nBitCount) = 0;

    // Gives a new brush a blank pattern and a colour table to go with it.
    /* 5 */ virtual bool SetupPattern(int32_t nWidth, int32_t nHeight, uint16_t nPlanes, uint16_t nBitCount,
                                      uint32_t dwFlags) = 0;

    // The arguments are a wish that the host may ignore; see PatternHeader().
    /* 6 */ virtual BitmapHeader* GetPatternHeader(int32_t nWidth, int32_t nHeight, uint16_t nPlanes,
                                                   uint16_t nBitCount, uint32_t dwFlags) = 0;
    /* 7 */ virtual uint8_t* GetPatternBits() = 0;
    /* 8 */ virtual PaletteEntry* GetColorTable() = 0;

    const BitmapHeader* PatternHeader() { return GetPatternHeader(8, 8, 1, 1, 0); }

protected:
    ~CApiObjBrush() = default;
};

using OwnedBrush = Released<CApiObjBrush>;

class CApiObjPen {
public:
    /* 0 */ virtual const PenDescription* GetDescription() = 0;
    /* 1 */ virtual uint32_t GetWidth() = 0;
    /* 2 */ virtual uint32_t GetStyle() = 0; // a PenStyle
    /* 3 */ virtual ColorRef GetColor() = 0;
    /* 4 */ virtual CApiObjBrush* GetBrush(uint32_t nIndex) = 0;
    /* 5 */ virtual uint32_t GetStyleCount() = 0;
    /* 6 */ virtual const uint32_t* GetStyleArray() = 0;

protected:
    ~CApiObjPen() = default;
};

class CApiObjPath {
public:
    /* 0 */ virtual void Rewind() = 0;
    /* 1 */ virtual const PathPointRecord* GetRecords() = 0;

protected:
    ~CApiObjPath() = default;
};

class CApiObjClip {
public:
    DODEZO_UNUSED_SLOTS(0, 2)
    /* 2 */ virtual bool IsPathForm() = 0;
    /* 3 */ virtual bool HasPath() = 0;
    /* 4 */ virtual CApiObjPath* GetClipPath() = 0;
    /* 5 */ virtual bool IsSingleRect() = 0;
    /* 6 */ virtual const Rect* GetRect() = 0;
    /* 7 */ virtual const RegionData* GetRegionData() = 0;
    /* 8 */ virtual const Rect* GetBounds() = 0;

protected:
    ~CApiObjClip() = default;
};

// The font file behind a font. What it hands out is whatever that file holds.
class CApiFontData {
public:
    static constexpr uint32_t NativeOutline = 2;
    static constexpr uint32_t Failed = 0xFFFFFFFF;

    // Without a buffer these two give the size, 0 when there is no such table or outline. Of a table, a smaller buffer
    // gets the head. A tag has its four characters in memory order.
    /* 0 */ virtual uint32_t GetFontTable(uint32_t dwTag, uint32_t dwOffset, void* pBuffer, uint32_t dwSize) = 0;
    /* 1 */ virtual uint32_t GetGlyphData(uint16_t wGlyph, void* pBuffer) = 0;

    // Outlines at the font's size, in device dots. The buffer size is enough for any one of the characters.
    /* 2 */ virtual uint32_t GetOutlineBufferSize(const char16_t* pCodes, int32_t nCodes, uint32_t dwFormat) = 0;
    /* 3 */ virtual uint32_t GetGlyphOutline(char16_t code, void* pBuffer, uint32_t dwSize, GlyphMetrics* pMetrics,
                                             uint32_t dwFormat) = 0;

protected:
    ~CApiFontData() = default;
};

class CApiObjFont {
public:
    DODEZO_UNUSED_SLOTS(0, 2)
    /* 2 */ virtual FontDescription* GetDescription() = 0;
    DODEZO_UNUSED_SLOTS(3, 3)
    /* 6 */ virtual CApiFontData* GetFontData() = 0;

protected:
    ~CApiObjFont() = default;
};

// A glyph as a path. Times GlyphOutlineScale and the text transform's scale, its coordinates are device dots from the
// glyph's position.
class CApiGlyphOutline {
public:
    DODEZO_UNUSED_SLOTS(0, 1)
    /* 1 */ virtual const GlyphBox* GetMetrics(bool bOutline) = 0;
    /* 2 */ virtual const PathPointRecord* GetRecords() = 0;

protected:
    ~CApiGlyphOutline() = default;
};

inline constexpr double GlyphOutlineScale = 0.063;

} // namespace dodezo
