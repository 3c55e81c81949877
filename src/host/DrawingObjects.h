#pragma once

#include "host/DrawingRecords.h"
#include "platform/Handles.h"

#include <cstdint>
#include <memory>

// The host's drawing objects. Those in a drawing record are lent for the call; any pointer they return may be null.

namespace dodezo {

class CApiObjBitmap {
public:
    // Ends a bitmap that came from CApiPDLHost::CreateBitmapLike. See OwnedBitmap.
    virtual void Release(uint32_t bFree) = 0;

    virtual platform::BitmapHandle GetHandle() = 0;
    virtual BitmapHeader* GetInfoHeader() = 0;
    virtual PaletteEntry* GetColorTable() = 0;
    virtual uint8_t* GetBits() = 0;

protected:
    ~CApiObjBitmap() = default;
};

struct BitmapReleaser {
    void operator()(CApiObjBitmap* pBitmap) const { pBitmap->Release(1); }
};
using OwnedBitmap = std::unique_ptr<CApiObjBitmap, BitmapReleaser>;

class CApiObjBrush {
public:
    virtual ~CApiObjBrush() = default;

    virtual BrushDescription* GetDescription() = 0;
    virtual ColorRef GetColor() = 0;
    virtual ColorRef GetHatchColor() = 0;

    // Gives a hatch brush a pattern: its lines are the 0 bits, and entry 0 of its colour table their colour.
    virtual bool MakeHatchPattern(int32_t nWidth, int32_t nHeight, uint32_t dwFlags, uint16_t nPlanes,
                                  uint16_t nBitCount) = 0;

    // Gives a new brush a blank pattern and a colour table to go with it.
    virtual bool SetupPattern(int32_t nWidth, int32_t nHeight, uint16_t nPlanes, uint16_t nBitCount,
                              uint32_t dwFlags) = 0;

    // The arguments are a wish that the host may ignore; see PatternHeader().
    virtual BitmapHeader* GetPatternHeader(int32_t nWidth, int32_t nHeight, uint16_t nPlanes, uint16_t nBitCount,
                                           uint32_t dwFlags) = 0;
    virtual uint8_t* GetPatternBits() = 0;
    virtual PaletteEntry* GetColorTable() = 0;

    const BitmapHeader* PatternHeader() { return GetPatternHeader(8, 8, 1, 1, 0); }
};

class CApiObjPen {
public:
    virtual const PenDescription* GetDescription() = 0;
    virtual uint32_t GetWidth() = 0;
    virtual uint32_t GetStyle() = 0; // a PenStyle
    virtual ColorRef GetColor() = 0;
    virtual CApiObjBrush* GetBrush(uint32_t nIndex) = 0;
    virtual uint32_t GetStyleCount() = 0;
    virtual const uint32_t* GetStyleArray() = 0;

protected:
    ~CApiObjPen() = default;
};

class CApiObjPath {
public:
    virtual void Rewind() = 0;
    virtual const PathPointRecord* GetRecords() = 0;

protected:
    ~CApiObjPath() = default;
};

class CApiObjClip {
public:
    virtual bool IsPathForm() = 0;
    virtual bool HasPath() = 0;
    virtual CApiObjPath* GetClipPath() = 0;
    virtual bool IsSingleRect() = 0;
    virtual const Rect* GetRect() = 0;
    virtual const RegionData* GetRegionData() = 0;
    virtual const Rect* GetBounds() = 0;

protected:
    ~CApiObjClip() = default;
};

// The font file behind a font. What it hands out is whatever that file holds.
class CApiFontData {
public:
    static constexpr uint32_t NativeOutline = 2;
    static constexpr uint32_t Failed = 0xFFFFFFFF;

    // Without a buffer these two give the size, 0 when there is no such table or outline. Of a table, a smaller buffer
    // gets the head. A tag has its four
    // characters in memory order.
    virtual uint32_t GetFontTable(uint32_t dwTag, uint32_t dwOffset, void* pBuffer, uint32_t dwSize) = 0;
    virtual uint32_t GetGlyphData(uint16_t wGlyph, void* pBuffer) = 0;

    // Outlines at the font's size, in device dots. The buffer size is enough for any one of the characters.
    virtual uint32_t GetOutlineBufferSize(const char16_t* pCodes, int32_t nCodes, uint32_t dwFormat) = 0;
    virtual uint32_t GetGlyphOutline(char16_t code, void* pBuffer, uint32_t dwSize, GlyphMetrics* pMetrics,
                                     uint32_t dwFormat) = 0;

protected:
    ~CApiFontData() = default;
};

class CApiObjFont {
public:
    virtual FontDescription* GetDescription() = 0;
    virtual CApiFontData* GetFontData() = 0;

protected:
    ~CApiObjFont() = default;
};

// A glyph as a path. Times GlyphOutlineScale and the text transform's scale, its coordinates are device dots from the
// glyph's position.
class CApiGlyphOutline {
public:
    virtual const GlyphBox* GetMetrics(bool bOutline) = 0;
    virtual const PathPointRecord* GetRecords() = 0;

protected:
    ~CApiGlyphOutline() = default;
};

inline constexpr double GlyphOutlineScale = 0.063;

} // namespace dodezo
