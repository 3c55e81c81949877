#include "platform/Canvas.h"

#include "platform/win32/Win32.h"

namespace dodezo::platform {
namespace {

// A new pen, brush or font, selected for as long as this lives and deleted afterwards.
class Tool {
public:
    Tool(HDC hDc, HGDIOBJ hTool) : m_hDc(hDc), m_hTool(hTool), m_hPrevious(SelectObject(hDc, hTool)) {}

    ~Tool()
    {
        SelectObject(m_hDc, m_hPrevious);
        DeleteObject(m_hTool);
    }

    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

private:
    HDC m_hDc;
    HGDIOBJ m_hTool;
    HGDIOBJ m_hPrevious;
};

HFONT MakeFont(const Canvas::Font& font)
{
    LOGFONTA description{};
    description.lfHeight = font.nHeight;
    description.lfWeight = font.bBold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = font.bCharSet;
    font.face.copy(description.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&description);
}

class GdiCanvas : public Canvas {
public:
    GdiCanvas() = default;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    // Deleting the context lets go of the bitmap.
    ~GdiCanvas() override
    {
        GdiFlush();
        DeleteDC(m_hDc);
    }

    bool Select(HBITMAP hBitmap)
    {
        return m_hDc && SelectObject(m_hDc, hBitmap) && SetTextColor(m_hDc, RGB(0, 0, 0)) != CLR_INVALID;
    }

    void FillBox(const Box& box, uint32_t color) override
    {
        const Tool brush(m_hDc, CreateSolidBrush(color));
        PatBlt(m_hDc, box.left, box.top, box.right - box.left, box.bottom - box.top, PATCOPY);
    }

    void FillPolygon(std::span<const Point> corners, uint32_t color) override
    {
        static_assert(sizeof(Point) == sizeof(POINT));
        const Tool brush(m_hDc, CreateSolidBrush(color));
        BeginPath(m_hDc);
        Polygon(m_hDc, reinterpret_cast<const POINT*>(corners.data()), static_cast<int>(corners.size()));
        EndPath(m_hDc);
        FillPath(m_hDc);
    }

    void DrawFrame(const Box& box, int32_t nLineWidth) override
    {
        const Tool pen(m_hDc, CreatePen(PS_SOLID, nLineWidth, RGB(0, 0, 0)));
        const Tool brush(m_hDc, CreateSolidBrush(RGB(255, 255, 255)));
        Rectangle(m_hDc, box.left, box.top, box.right, box.bottom);
    }

    void DrawLineOfText(const Text& text, const Font& font, const Box& box, Placement placement) override
    {
        const Tool selectedFont(m_hDc, MakeFont(font));
        if (const auto* pNarrow = std::get_if<std::string>(&text))
            Place(TextOutA, DrawTextA, pNarrow->c_str(), pNarrow->size(), box, placement);
        else if (const auto* pWide = std::get_if<std::u16string>(&text))
            Place(TextOutW, DrawTextW, Native(*pWide), pWide->size(), box, placement);
    }

private:
    void Place(auto textOut, auto drawText, const auto* pszText, size_t nLength, const Box& box, Placement placement)
    {
        if (placement == Placement::TopLeft) {
            textOut(m_hDc, box.left, box.top, pszText, static_cast<int>(nLength));
            return;
        }
        RECT area = {box.left, box.top, box.right, box.bottom};
        const UINT across = placement == Placement::Centre ? DT_CENTER : DT_RIGHT | DT_RTLREADING;
        drawText(m_hDc, pszText, static_cast<int>(nLength), &area, across | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }

    HDC m_hDc = CreateCompatibleDC(nullptr);
};

} // namespace

std::unique_ptr<Canvas> Painter::OpenCanvas(BitmapHandle hBitmap)
{
    auto pCanvas = std::make_unique<GdiCanvas>();
    return pCanvas->Select(reinterpret_cast<HBITMAP>(hBitmap)) ? std::move(pCanvas) : nullptr;
}

} // namespace dodezo::platform
