#pragma once

#include "host/Graphics.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The records of the drawing calls, and those that the drawing objects hand out. Any pointer in them may be null.

namespace dodezo {

class CApiObjBitmap;
class CApiObjBrush;
class CApiObjClip;
class CApiObjFont;
class CApiObjPath;
class CApiObjPen;

enum class Compression : uint32_t {
    None = 0,
    BitFields = 3, // the colour table holds the red, green and blue masks, as three 32-bit words
};

// Rows are padded to four bytes. The bottom row comes first, unless the height is negative.
struct BitmapHeader {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    Compression biCompression;
    uint32_t biSizeImage; // may be 0
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;

    [[nodiscard]] uint32_t Rows() const { return biHeight < 0 ? 0U - static_cast<uint32_t>(biHeight) : biHeight; }
    [[nodiscard]] uint64_t RowBytes() const
    {
        return (uint64_t{static_cast<uint32_t>(biWidth)} * biBitCount + 31) / 32 * 4;
    }

    // The size of the pixel data; 0 for a header that describes no picture, or one of 4 GB or more.
    [[nodiscard]] size_t ImageBytes() const
    {
        const bool bSound = biWidth > 0 && Rows() > 0 && RowBytes() <= UINT32_MAX / Rows();
        return bSound ? RowBytes() * Rows() : 0;
    }

    // The entries that the colour table of a picture with a palette really has.
    [[nodiscard]] uint32_t PaletteSize() const
    {
        const uint32_t nFull = biBitCount <= 8 ? 1U << biBitCount : 0;
        return biClrUsed && biClrUsed < nFull ? biClrUsed : nFull;
    }
};

enum class BrushKind : uint32_t {
    Solid = 0,
    Hollow = 1,
    Hatch = 2,
    Pattern = 6,
};

struct BrushDescription {
    BrushKind kind;
    ColorRef color;
};

enum class DashKind : uint32_t {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5,
    User = 7,
};

enum class EndCap : uint32_t {
    Round = 0,
    Square = 1,
    Flat = 2,
};

enum class LineJoin : uint32_t {
    Round = 0,
    Bevel = 1,
    Miter = 2,
};

struct PenStyle {
    DashKind dash : 4; // bits 0-3
    uint32_t : 4;
    EndCap cap : 4;          // bits 8-11
    LineJoin join : 4;       // bits 12-15
    uint32_t bGeometric : 1; // bit 16
    uint32_t : 15;
};

struct PenDescription {
    uint8_t reserved0[4];
    ColorRef color;
};

struct FontFlagBits {
    uint32_t bDeviceFont : 1; // bit 0
    uint32_t : 2;
    uint32_t bTrueType : 1;     // bit 3
    uint32_t bGlyphIndices : 1; // bit 4: the codes of a run are glyph indices
    uint32_t : 1;
    uint32_t bItalicFace : 1; // bit 6
    uint32_t : 2;
    uint32_t bBold : 1;   // bit 9: asked for
    uint32_t bItalic : 1; // bit 10: asked for
    uint32_t : 6;
    uint32_t bSizeDependent : 1; // bit 17: each size is a font of its own
    uint32_t bHostMark1 : 1;     // bit 18
    uint32_t bSingleByte : 1;    // bit 19: written by the module for each run
    uint32_t bHostMark2 : 1;     // bit 20
    uint32_t : 11;
};

struct FontDescription {
    uint32_t dwFontId;
    uint32_t dwDeviceFont; // 0 for a font of the system
    float afTransform[4];
    float afStretch[2]; // tells fonts of one face apart
    int32_t nSize;
    uint8_t reserved36[16];
    float fHeight;
    int32_t nEscapement; // in tenths of a degree
    uint8_t reserved60[8];
    uint8_t bCharSet;
    uint8_t reserved69[3];
    uint32_t dwVariant; // tells fonts of one face apart
    uint8_t reserved76[4];
    const char16_t* pszFaceName;
    const char16_t* pszFirstName;
    const char16_t* pszSecondName;
    uint8_t reserved104[8];
    FontFlagBits flags;
    uint8_t reserved116[4];
};

struct TextTransformBits {
    uint32_t bScaled : 1; // bit 0
    uint32_t : 1;
    uint32_t bOutline : 1; // bit 2
    uint32_t : 29;
};

struct TextTransform {
    TextTransformBits flags;
    float fScale;
};

// The box of a glyph, relative to its position.
struct GlyphBox {
    uint8_t reserved0[8];
    Point offset;
    Point size;
};

struct PathFlagBits {
    uint32_t : 2;
    uint32_t bBezier : 1;      // bit 2: the points come in threes
    uint32_t bArc : 1;         // bit 3: like nOtherShape: the points are not drawn
    uint32_t bBeginFigure : 1; // bit 4
    uint32_t : 2;
    uint32_t bCloseFigure : 1; // bit 7
    uint32_t bLast : 1;        // bit 8
    uint32_t : 4;
    uint32_t nOtherShape : 3; // bits 13-15
    uint32_t : 16;
};

// A path is a run of these, each followed by its points.
struct PathPointRecord {
    PathFlagBits flags;
    uint32_t nPoints;

    [[nodiscard]] std::span<const Point> Points() const { return {reinterpret_cast<const Point*>(this + 1), nPoints}; }

    // Null after the last record.
    [[nodiscard]] const PathPointRecord* Next() const
    {
        return flags.bLast ? nullptr : reinterpret_cast<const PathPointRecord*>(Points().data() + nPoints);
    }
};

struct RegionData {
    uint32_t dwRectsOffset;
    uint32_t dwType;
    uint32_t nRects;

    static constexpr uint32_t Rectangles = 1;

    [[nodiscard]] std::span<const Rect> Rects() const
    {
        return {reinterpret_cast<const Rect*>(reinterpret_cast<const uint8_t*>(this) + dwRectsOffset), nRects};
    }
};

// A glyph in the native TrueType form is a run of polygons. Each is an OutlinePolygon followed by OutlineCurve
// records, and each of those by its points. Here y grows upwards.
struct Fixed {
    uint16_t wFraction;
    int16_t nWhole;
};

struct FixedPoint {
    Fixed x;
    Fixed y;
};

struct OutlinePolygon {
    uint32_t dwSize; // with its curves
    uint32_t dwType;
    FixedPoint start;
};

struct OutlineCurve {
    uint16_t wKind;
    uint16_t nPoints;

    static constexpr uint16_t Lines = 1;
    static constexpr uint16_t Quadratic = 2;
    static constexpr uint16_t Cubic = 3;
};

struct GlyphMetrics {
    uint32_t dwWidth;
    uint32_t dwHeight;
    Point origin;
    int16_t nAdvanceX;
    int16_t nAdvanceY;
};

struct TextRecord {
    uint8_t reserved0[8];
    CApiObjFont* pFont;
    CApiObjClip* pClip;
    CApiObjBrush* pTextBrush;
    CApiObjBrush* pOpaqueBrush;
    Rect bounds;
    const char16_t* pCodes;
    int32_t nCharacters; // the length of pCodes, pPositions and pGlyphs
    uint8_t reserved68[4];
    const Point* pPositions;
    int32_t nTested; // how many of them the blank test and the bounds test look at
    uint8_t reserved84[20];
    const Rect* pOpaqueBox;
    uint8_t reserved112[4];
    Rop3 mix;
    uint8_t reserved120[8];
    const uint16_t* pGlyphs;
};

struct LineRecord {
    uint8_t reserved0[8];
    CApiObjClip* pClip;
    CApiObjBrush* pBrush;
    uint8_t reserved24[16];
    int32_t nPoints;
    uint8_t reserved44[4];
    const Point* pPoints;
};

struct RectRecord {
    uint8_t reserved0[8];
    CApiObjBrush* pBrush;
    CApiObjClip* pClip;
    uint8_t reserved24[16];
    const Rect* pRects;
    uint32_t nRects;
    uint8_t reserved52[4];
};

struct FillOptionBits {
    uint32_t bNonZero : 1; // bit 0: the winding rule; clear for even-odd
    uint32_t : 15;
    uint32_t bPatternFill : 1; // bit 16
    uint32_t : 15;
};

struct FillRecord {
    uint8_t reserved0[8];
    CApiObjBrush* pBrush;
    CApiObjClip* pClip;
    CApiObjPath* pPath;
    Rect bounds;
    Mix mix;
    uint8_t reserved52[4];
    FillOptionBits options;
    uint8_t reserved60[4];
};

struct StrokeRecord {
    uint8_t reserved0[8];
    CApiObjClip* pClip;
    CApiObjPath* pPath;
    CApiObjPen* pPen;
    uint8_t reserved32[20];
    Mix mix;
};

struct StrokeAndFillRecord {
    uint8_t reserved0[8];
    CApiObjBrush* pBrush;
    CApiObjClip* pClip;
    CApiObjPath* pPath;
    CApiObjPen* pPen;
    uint8_t reserved40[20];
    Mix mix;
    uint8_t reserved64[4];
    FillOptionBits options;
};

struct Area {
    int32_t x;
    int32_t y;
    int32_t nWidth;
    int32_t nHeight;
};

struct StretchRecord {
    CApiObjBitmap* pSource;
    CApiObjBitmap* pFallbackSource;
    uint8_t reserved16[8];
    CApiObjBrush* pBrush;
    CApiObjClip* pClip;
    uint8_t reserved40[16];
    Area destination;
    uint8_t reserved72[16];
    uint32_t dwAllowMask; // 1: a 24-bit source may serve as an AND mask
    Rop3 rop;
};

// Also the record that the host's renderer takes.
struct BlitRecord {
    CApiObjBitmap* pDestination;
    CApiObjBitmap* pSource;
    void* pMask; // an object of the host's that only its renderer understands
    CApiObjBrush* pBrush;
    CApiObjClip* pClip;
    Area destination;
    Area source; // counted from the picture's top left
    Rop3 rop;
    Rop3 secondRop;
};

} // namespace dodezo
