#pragma once

#include "host/ModuleInterfaces.h"
#include "jobheader/CPDLInit.h"
#include "pdl/RopState.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace dodezo {

class CPdfPrinter;
class HostPicture;
struct ImageTransfer;
enum class Paints;
enum class PatternPaint;

// The object through which the host drives a job: it turns the host's calls into the steps and operators of a
// CPdfPrinter, and delivers the finished document. The host owns it, and calls it from one thread at a time.
//
// A call that needs a document or a page fails without one. A call that ends in an exception has lost content, so it
// abandons the document: the rest of the job fails, and nothing is delivered.
//
// Each group of operations below is implemented in the source file that its heading names.
class CDodEzo : public CApiPDL, public CPDLInit {
public:
    // ---- CDodEzo.cpp

    CDodEzo();
    ~CDodEzo() override;

    void* Release(uint32_t dwFlags) override { return DeletingDestructor(this, dwFlags); }
    void AttachHost(CApiPDLHost* pHost) override;
    void RefreshHostObject() override;
    void SetParam(uint32_t dwValue) override { m_dwHostParam = dwValue; }
    uint32_t GetParam() override { return m_dwHostParam; }

    uint32_t EmitStartDoc(uint32_t dwContext) override;
    uint32_t EmitStartPage(uint32_t dwContext, void* pPageInfo) override;
    uint32_t EmitEndPage(uint32_t dwContext, uint8_t bFlag) override;
    uint32_t EmitEndDoc(uint32_t dwContext) override;

    uint32_t EmitTextOut(uint32_t dwContext, const TextRecord* pRecord) override;
    uint32_t EmitStretchBlt(uint32_t dwContext, const StretchRecord* pRecord, uint8_t bFlag) override;
    uint32_t EmitBitBlt(uint32_t dwContext, const BlitRecord* pRecord) override;
    uint32_t EmitLineTo(uint32_t dwContext, const LineRecord* pRecord) override;
    uint32_t EmitFillRect(uint32_t dwContext, const RectRecord* pRecord) override;
    uint32_t EmitFillPath(uint32_t dwContext, const FillRecord* pRecord) override;
    uint32_t EmitStrokePath(uint32_t dwContext, const StrokeRecord* pRecord) override;
    uint32_t EmitStrokeAndFillPath(uint32_t dwContext, const StrokeAndFillRecord* pRecord) override;

    uint32_t ForwardToPlugin(uint32_t a, void* b, void* c, float f, uint32_t d, void* e) override;

    // ---- What the interface has for other languages

    uint32_t EmitUnhandledA(uint32_t, void*) override { return Success; }
    uint32_t EmitUnhandledB(uint32_t, void*) override { return Success; }
    uint32_t EmitUnhandledC(uint32_t, void*) override { return Success; }
    uint32_t EmitUnhandledD(uint32_t, void*) override { return Success; }
    uint32_t ForwardUnhandledA(uint32_t, void*, void*, float, uint32_t, void*) override { return 1; }
    uint32_t ForwardUnhandledB(uint32_t, void*, void*, float, uint32_t, void*) override { return 1; }
    uint32_t QueryTrueA() override { return 1; }
    uint32_t QueryTrueB() override { return 1; }
    uint32_t QueryTrueC() override { return 1; }
    uint32_t QueryTrueD() override { return 1; }
    uint32_t QueryTrueE() override { return 1; }
    uint32_t QueryFalseA() override { return 0; }
    uint32_t QueryFalseB() override { return 0; }
    void NotifyA() override {}
    void NotifyB() override {}
    void NotifyC() override {}
    void NotifyD() override {}
    void NotifyE() override {}
    void NotifyPair(uint32_t, uint32_t) override {}

private:
    // The settings as they were at the job's first page; the header is sent from these.
    struct PageSetup {
        uint16_t wPaperCode = 0;
        DuplexBinding duplex = DuplexBinding::Simplex;
        uint32_t dwRepeatCount = 0; // how many times a printed document is sent
        uint16_t wMediaType = 0;
        uint16_t wEcoLevel = 0;
        bool bHalfSpeed = false;
    };

    // ---- CDodEzo.cpp

    template <class Step>
    uint32_t InDocument(Step step) noexcept;
    template <class Step>
    uint32_t OnPage(const void* pRecord, Step step) noexcept;

    // ---- Job.cpp

    [[nodiscard]] bool StartDocument();
    void StartPage();
    void EndPage();
    void FinishPage();
    [[nodiscard]] bool EndDocument();
    [[nodiscard]] bool PrintDocument();
    [[nodiscard]] bool SaveDocument();

    // ---- JobHeader.cpp

    void InitPageSetup();
    void SendJobHeader();
    void SendTonerLines(const JobRecords& job);
    void SendDeviceModeLines(const JobRecords& job);
    void SendPJL_FileSize();
    void SendPJL_Password();
    void SendPJL_Media();
    void SendPJL_Paper();
    void SendPJL_Duplex();

    // ---- JobFooter.cpp

    void SendJobFooter();
    void SendJobComments();
    void SendColorPageCount();

    // ---- Clip.cpp

    // Gets the page ready for anything but text, under the given clip or none.
    void OpenContent(CApiObjClip* pClip);
    void SelectClipAndBrush(CApiObjClip* pClip);
    void SetClipFromPath(CApiObjClip& clip);
    void SetClipFromRegion(CApiObjClip& clip);
    void BeginRopClip(CApiObjPath* pPath);
    void EndRopClip();

    // ---- Shapes.cpp

    void AppendPath(CApiObjPath* pPath);
    void AppendPathRecords(const PathPointRecord* pRecords);
    void AppendOutlinePath(const PathPointRecord* pRecords, Point origin);
    void AppendRectangles(std::span<const Rect> rects);
    void StrokePolyline(std::span<const Point> points);
    void FillRectangle(const Rect& rect);

    // ---- Fills.cpp

    uint32_t FillRects(const RectRecord& record);
    uint32_t FillPath(const FillRecord& record);
    void FillPathWithColor(const FillRecord& record);
    uint32_t FillPathWithCell(const FillRecord& record);
    void FillPathWithPattern(const FillRecord& record, HostPicture cell);
    void AndPathWithPattern(const FillRecord& record, HostPicture cell);
    void TilePath(const FillRecord& record, const HostPicture& cell, PatternPaint paint);
    void CountClosingXor();
    uint32_t StrokeAndFillPath(const StrokeAndFillRecord& record);

    // ---- Strokes.cpp

    uint32_t DrawLines(const LineRecord& record);
    uint32_t StrokePath(const StrokeRecord& record);
    static bool LeavesMark(CApiObjPen* pPen);
    void SelectPen(CApiObjPen& pen);
    void SelectPenPaint(CApiObjPen& pen);
    void SendLineDash(CApiObjPen& pen);
    void SendLineCap(EndCap cap);
    void SendLineJoin(LineJoin join);
    void SendLineWidth(uint32_t nWidth);

    // ---- Text.cpp

    uint32_t DrawRun(uint32_t dwContext, const TextRecord& record);
    uint32_t FillOpaqueBox(uint32_t dwContext, const TextRecord& record);
    uint32_t ShowRun(const TextRecord& record, FontDescription& font);
    void SendTextMatrix(const FontDescription& font, Point position);
    void SendTextRenderMode(const FontDescription& font, ColorRef color);

    // ---- OutlineText.cpp

    static bool NeedsGlyphOutlines(const FontDescription& font);

    // These two are false, and have drawn nothing, when the host cannot supply what they need.
    bool DrawTextAsOutlines(const TextRecord& record, const FontDescription& font);
    bool DrawTextHalftone(const TextRecord& record, FontDescription& font);

    // ---- StretchBlt.cpp

    uint32_t StretchBlt(const StretchRecord& record);
    void PrepareStretch(const StretchRecord& record, ImageTransfer& transfer);
    void PrepareClosingXor(ImageTransfer& transfer);
    void PrepareStretchAnd(const StretchRecord& record, ImageTransfer& transfer);

    // ---- BitBlt.cpp

    uint32_t BitBlt(const BlitRecord& record);
    bool SwallowInversion(CApiObjBrush* pBrush);
    uint32_t BlitBrush(const BlitRecord& record);
    uint32_t BlitPattern(const BlitRecord& record);
    void CountClosingInversion();
    void BlitImage(const BlitRecord& record);
    void BlitPicture(const BlitRecord& record, ImageTransfer& transfer);
    void BlitAndMask(const BlitRecord& record, ImageTransfer& transfer);
    void BlitTinted(const BlitRecord& record, ImageTransfer& transfer);

    // ---- ImageTransfer.cpp

    void PrepareBrushStencil(CApiObjBrush* pBrush, ImageTransfer& transfer);
    void KeepAsMask(ImageTransfer& transfer, Paints paints);
    void DrawThroughMask(ImageTransfer& transfer);
    void EndRopClipWith(ImageTransfer& transfer);
    bool RenderToTempBitmap(const BlitRecord& record, ImageTransfer& transfer);
    void FillBitmapWhite(CApiObjBitmap& bitmap);
    void DrawTransfer(const ImageTransfer& transfer);

    std::unique_ptr<CPdfPrinter> m_pPrinter; // from the start of a document to its end
    std::optional<PageSetup> m_setup;        // from its first page on
    RopState m_rop;
    bool m_bPagePending = false; // the host has more of the open page to come
    uint32_t m_dwHostParam = 0;
};

} // namespace dodezo
