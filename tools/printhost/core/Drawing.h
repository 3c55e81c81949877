/*
 * Keeps pictures, brushes, pens, paths and clips in ordinary members and hands them out through
 * the CApiObj interfaces as raw pointers. Those pointers lead into the object itself, so they last
 * no longer than it does, and a change to the vector or optional behind them can end them sooner.
 * A missing palette, pen brush or clip path is told by a null pointer. The objects build on one
 * another: a brush may hold a picture, a pen a brush, and a clip a path whose bounds become its
 * own.
 */
#pragma once

#include "base/Bytes.h"
#include "host/DrawingObjects.h"

#include <optional>
#include <span>
#include <vector>

// The host's drawing objects, held in memory.

namespace printhost {

using namespace dodezo;

struct Picture {
    BitmapHeader header{};
    std::vector<PaletteEntry> colorTable;
    Bytes bits;

    // All bits 0. With a palette, the header says how many colours that has.
    static Picture Blank(int32_t nWidth, int32_t nHeight, uint16_t nBitCount,
                         const std::vector<ColorRef>& palette = {});

    // Rows are counted from the picture's top.
    [[nodiscard]] size_t RowOffset(uint32_t y) const;
    [[nodiscard]] ColorRef Pixel(uint32_t x, uint32_t y) const;
};

class Bitmap : public CApiObjBitmap {
public:
    explicit Bitmap(Picture content) : picture(std::move(content)) {}
    virtual ~Bitmap() = default;

    void* Release(uint32_t dwFlags) override { return DeletingDestructor(this, dwFlags); }
    platform::BitmapHandle GetHandle() override { return nullptr; }
    BitmapHeader* GetInfoHeader() override { return &picture.header; }
    PaletteEntry* GetColorTable() override { return picture.colorTable.empty() ? nullptr : picture.colorTable.data(); }
    // Null while the picture has no bits, as in a bitmap that was made from a header alone.
    uint8_t* GetBits() override { return picture.bits.empty() ? nullptr : picture.bits.data(); }

    Picture picture;
};

enum class Hatch {
    Horizontal,
    Vertical,
    Falling,
    Rising,
    Cross,
    DiagonalCross,
};

// After construction the kind and the optionals agree: a solid brush has neither hatch nor
// pattern, a hatch brush has just m_hatch, and a pattern brush has just its picture, with Black as
// its colour.
class Brush final : public CApiObjBrush {
public:
    explicit Brush(ColorRef color = Black) : description{BrushKind::Solid, color} {}
    Brush(Hatch hatch, ColorRef color) : description{BrushKind::Hatch, color}, m_hatch(hatch) {}
    explicit Brush(Picture cell) : description{BrushKind::Pattern, Black}, pattern(std::move(cell)) {}
    // Declaring the copies rules out the implicit moves, so moving a brush copies its pattern too.
    Brush(const Brush&) = default;
    Brush& operator=(const Brush&) = default;
    ~Brush() = default;

    void* Release(uint32_t dwFlags) override { return DeletingDestructor(this, dwFlags); }

    BrushDescription* GetDescription() override { return &description; }
    ColorRef GetColor() override { return description.color; }
    ColorRef GetHatchColor() override { return description.color; }
    bool MakeHatchPattern(int32_t nWidth, int32_t nHeight, uint32_t dwFlags, uint16_t nPlanes,
                          uint16_t nBitCount) override;
    bool SetupPattern(int32_t nWidth, int32_t nHeight, uint16_t nPlanes, uint16_t nBitCount, uint32_t dwFlags) override;
    BitmapHeader* GetPatternHeader(int32_t nWidth, int32_t nHeight, uint16_t nPlanes, uint16_t nBitCount,
                                   uint32_t dwFlags) override;
    uint8_t* GetPatternBits() override;
    PaletteEntry* GetColorTable() override;

    BrushDescription description;
    std::optional<Picture> pattern;

private:
    std::optional<Hatch> m_hatch;
};

class Pen final : public CApiObjPen {
public:
    explicit Pen(ColorRef color = Black, uint32_t width = 1, uint32_t style = 0) : nWidth(width), dwStyle(style)
    {
        description.color = color;
    }

    const PenDescription* GetDescription() override { return &description; }
    uint32_t GetWidth() override { return nWidth; }
    uint32_t GetStyle() override { return dwStyle; }
    ColorRef GetColor() override { return description.color; }
    CApiObjBrush* GetBrush(uint32_t /*nIndex*/) override { return brush ? &*brush : nullptr; }
    uint32_t GetStyleCount() override { return static_cast<uint32_t>(dashes.size()); }
    // Holds GetStyleCount() numbers; with a count of 0 the pointer must not be read.
    const uint32_t* GetStyleArray() override { return dashes.data(); }

    PenDescription description{};
    uint32_t nWidth;
    uint32_t dwStyle;
    std::vector<uint32_t> dashes;
    std::optional<Brush> brush;
};

class Path final : public CApiObjPath {
public:
    Path& MoveTo(Point point);
    Path& LineTo(Point point);
    Path& CurveTo(Point control1, Point control2, Point end);
    Path& Close();
    Path& AddRecord(PathFlagBits flags, std::span<const Point> points);

    // The box around all points, control points included.
    [[nodiscard]] const Rect& Bounds() const { return m_bounds; }

    void Rewind() override {}
    const PathPointRecord* GetRecords() override;

private:
    PathPointRecord& LastRecord();

    // A record's head is as large as a point, so both share one array.
    std::vector<Point> m_cells;
    // An index stays right when m_cells grows and moves its storage; a pointer would not.
    size_t m_nLastRecord = 0;
    // Starts inside out, so that a minimum and maximum with the first point give just that point.
    // A path without points keeps this box.
    Rect m_bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

class Clip final : public CApiObjClip {
public:
    explicit Clip(const std::vector<Rect>& rects);
    // m_path is declared before m_bounds and is therefore set first. The bounds have to come from
    // m_path, as the parameter has been moved from by then.
    explicit Clip(Path path) : m_path(std::move(path)), m_bounds(m_path->Bounds()) {}

    bool IsPathForm() override { return m_path.has_value(); }
    bool HasPath() override { return m_path.has_value(); }
    CApiObjPath* GetClipPath() override { return m_path ? &*m_path : nullptr; }
    // The RegionData takes one element and each rectangle another, so one rectangle gives a size
    // of 2 and three give 4. A path clip leaves m_region empty and answers false.
    bool IsSingleRect() override { return m_region.size() == 2; }
    const Rect* GetRect() override { return IsSingleRect() ? &m_region.back() : nullptr; }
    // A path clip has no region behind this pointer, so ask IsPathForm() first.
    const RegionData* GetRegionData() override { return reinterpret_cast<const RegionData*>(m_region.data()); }
    const Rect* GetBounds() override { return &m_bounds; }

private:
    std::optional<Path> m_path;
    std::vector<Rect> m_region; // the first element holds the RegionData
    Rect m_bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

} // namespace printhost
