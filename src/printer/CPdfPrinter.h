#pragma once

#include "base/CObjArray.h"
#include "pdf/CExtGState.h"
#include "pdf/CImage.h"
#include "pdf/CInfo.h"
#include "pdf/CPage.h"
#include "pdf/CPattern.h"
#include "pdf/CStdEncrypt.h"
#include "pdf/font/CFont.h"
#include "printer/CBasePrinter.h"
#include "printer/Fingerprint.h"
#include "printer/GStateRecord.h"
#include "printer/JobOptions.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace dodezo {

enum class OpenText {
    End,
    Keep, // so that runs which follow each other share one text object
};

enum class FillRule {
    NonZero,
    EvenOdd,
};

enum class PatternPaint {
    Opaque,    // the cell as it is
    Stencil,   // only the 0 bits of a two-colour cell, in its first colour
    Uncolored, // the same, but the colour is the page's to give and not the pattern's
};

constexpr TransparencyRecord UniformAlpha(uint32_t nThousandths)
{
    return {.dwFillAlpha = nThousandths, .dwStrokeAlpha = nThousandths};
}

// Builds one PDF document in a temporary file, and delivers it. The file vanishes with the printer.
//
// A page is written when it ends and leaves nothing behind but its number and its colour mark; fonts belong to the
// document and are written at its end. The steps come in this order:
//
//     GetPrtSetupOptions, EmitStartDocument
//     for each page: EmitStartPage, SetPageCTM, {BeginPageContent, operators}, EndPageContent, EmitEndPage
//     EmitEndDocument, then DumpToSpooler and DumpToLocal as often as needed
//
// Operators take device dots. Each group of operations is implemented in the source file that its heading names.
class CPdfPrinter : public CBasePrinter {
public:
    // ---- CPdfPrinter.cpp

    explicit CPdfPrinter(CApiPDLHost* pHost);
    ~CPdfPrinter() override;

    void AttachHost(CApiPDLHost* pHost);

    void GetPrtSetupOptions();
    [[nodiscard]] std::string GetPortName() const;
    [[nodiscard]] std::string CopyString(std::u16string_view text) const; // in the host's code page, asked anew
    [[nodiscard]] uint32_t GetPdfFileSize() const;
    [[nodiscard]] std::string GetEncodedOpenPassword() const; // empty when there is no open password
    [[nodiscard]] CipherMethod GetEncryptionMethod() const;

    [[nodiscard]] bool IsPrintOnly() const { return m_options.delivery == Delivery::Print; }
    [[nodiscard]] bool IsPrintJob() const { return IsPrintOnly() || m_options.delivery == Delivery::SaveAndPrint; }
    [[nodiscard]] bool IsSaveJob() const { return !IsPrintOnly(); }
    [[nodiscard]] bool IsSaveToFile() const { return IsSaveJob() && m_options.delivery != Delivery::Bare; }
    [[nodiscard]] bool IsEmbedFontsOn() const { return m_options.bEmbedFonts; }
    [[nodiscard]] bool IsSecurityOn() const { return m_options.bSecurity; }
    [[nodiscard]] bool IsColorPageCountOn() const { return m_options.bCountColorPages; }
    [[nodiscard]] bool IsMonochrome() const { return m_options.bMonochrome; }
    [[nodiscard]] bool IsGrayOutput() const { return m_options.bGrayOutput; }
    [[nodiscard]] uint16_t GetResolutionX() const { return m_options.wResolutionX; }
    [[nodiscard]] uint16_t GetPdfVersion() const { return m_options.wPdfVersion; }
    [[nodiscard]] bool HasTransparency() const { return GetPdfVersion() > PdfVersion::V14; }

    // PDF has no use for the cache of data records, and nothing to do when a font leaves the cache.
    bool IsSameRecord(const CRecordInPrinter&, const CRecordInPrinter&) override { return false; }
    bool IsSameFont(const CFontInPrinter& record, uint32_t dwKey, CApiObjFont& font) override;
    uint32_t ReleaseFont(CFontInPrinter&) override { return 1; }
    uint32_t HashFont(CApiObjFont& font) override;
    uint32_t HashRecord(const CRecordInPrinter&) override { return 0; }
    uint32_t DownloadRecord(const CRecordInPrinter&) override { return 0; }

    // ---- Document.cpp

    // After a false result the printer is of no further use.
    [[nodiscard]] bool EmitStartDocument();
    [[nodiscard]] bool EmitEndDocument();

    // ---- Delivery.cpp

    [[nodiscard]] bool DumpToSpooler();
    [[nodiscard]] bool DumpToLocal();

    // ---- Pages.cpp

    void EmitStartPage();
    void SetPageCTM();
    void BeginPageContent(OpenText openText);
    void EndPageContent();
    void EmitEndPage();
    [[nodiscard]] bool IsPageOpen() const { return m_pCurrentPage != nullptr; }

    // True when this has made the page a colour page.
    bool MarkColorPage(ColorRef color);
    bool MarkColorPage(std::span<const uint8_t, 3> rgb) { return MarkColorPage(MakeColor(rgb[0], rgb[1], rgb[2])); }
    bool MarkColorPage(const CImage& image);

    // For each finished page, whether it is a colour page.
    [[nodiscard]] const std::vector<bool>& GetPageColorFlags() const { return m_colorPages; }

    // ---- StateOperators.cpp

    // Both end an open text object. A restore without a save does nothing.
    void SaveGraphicsState();
    void RestoreGraphicsState();
    void ConcatMatrix(const PdfMatrix& matrix);
    void SetExtGState(const TransparencyRecord& record);

    // These write nothing when the save level has that value already.
    void SetFillColor(ColorRef color);
    void SetStrokeColor(ColorRef color);
    void SetFillColorSpace(ColorSpace space);
    void SetLineCap(PdfLineCap cap);
    void SetLineJoin(PdfLineJoin join);
    void SetLineWidth(uint16_t wWidth);
    void SetDash(std::string array, uint16_t wDashPhase);
    void SetMiterLimit(uint16_t wLimit);

    // Back to PDF's default, for what is stroked without a pen. They write nothing unless a pen has changed it.
    void ResetDash();
    void ResetLineJoin();
    void ResetLineWidth();

    // Components in the space of SetFillColorSpace: a ColorRef, or cyan, magenta, yellow and black from the top byte.
    void SetFillColorN(uint32_t color);
    void SetStrokeColorN(uint32_t color);

    // False when the cell makes no pattern; the paint is then as it was.
    [[nodiscard]] bool SetPatternFill(CApiObjBrush& brush, const BitmapView& cell, PatternPaint paint);
    [[nodiscard]] bool SetPatternStroke(const BitmapView& cell);

    // ---- PathOperators.cpp

    void MoveTo(Point point);
    void LineTo(Point point);
    void PolyLineTo(std::span<const Point> points);
    void CurveTo(Point control1, Point control2, Point end);
    void Rectangle(int32_t x, int32_t y, int32_t nWidth, int32_t nHeight);
    void Rectangles(std::span<const Rect> rects); // each at least one dot wide and high
    void ClosePath();

    // Each of these ends the path. Without one there is nothing to paint, and a clip hides everything.
    void StrokePath();
    void FillPath(FillRule rule);
    void FillStrokePath(FillRule rule);
    void SetClip(FillRule rule);
    void EndPath();

    [[nodiscard]] bool IsClipActive() const { return m_GStates.back().bClipped; }
    void SetClipRects(std::span<const Rect> rects);
    [[nodiscard]] bool IsSameClip(std::span<const Rect> rects) const;

    // ---- TextOperators.cpp

    void BeginText();
    void EndText();

    // Null for a font that the host does not describe.
    const CFont* SetFont(CApiObjFont& font);
    void SetFontSubset(bool bSubset);
    [[nodiscard]] std::string_view GetCurrentFontStyle() const; // empty when no font is selected

    void SetTextMatrix(const PdfMatrix& matrix);
    void SetTextRenderMode(TextRenderMode mode);

    // A composite font shows glyphs, each at its place; a simple one shows characters, and spaces them itself.
    void ShowText(std::span<const uint16_t> glyphs, std::span<const Point> positions);
    void ShowText(std::u16string_view text);

    // Tells the selected font what has been shown in it.
    void MapCharacterCodes(CApiObjFont& font, std::u16string_view codes, std::span<const uint16_t> glyphs);

    // ---- Images.cpp

    // Null when the picture makes no image. The save level that bNoSave speaks of is restored all the same.
    const CImage* DrawImage(const BitmapView& bitmap, const std::optional<PdfMatrix>& matrix, ImageOptions options);

    // The same without looking for an equal image, and always in a save level of its own.
    const CImage* DrawImageData(const BitmapView& bitmap, const std::optional<PdfMatrix>& matrix, ImageOptions options);

    // A brush's cell as an image of the page, or as the mask of the next one.
    const CImage* GetBrushImage(const BitmapView& cell, const ImageOptions& options);

private:
    template <class Object>
    using ObjectsByKey = std::unordered_map<Fingerprint::Key, const Object*, Fingerprint::KeyHash>;

    enum class ImageSource {
        Bitmap,
        Brush,
    };

    uint32_t NextObjectNumber() { return ++m_dwLastObject; }
    GStateRecord& GState() { return m_GStates.back(); }

    // Writes an object and enters it in the cross-reference table.
    void Send(CPdfObject& object) { m_pXRef->SetXRef(object.GetObjectNumber(), object.WriteObjectInfo()); }

    template <class... Tokens>
    void Write(const Tokens&... tokens)
    {
        m_pCurrentPage->Write(tokens...);
    }

    // ---- PrintManagement.cpp

    void ApplyPrintManagement();
    static bool GetCachedInfo(const JobRecords& job); // false when the host has no login cached
    static void RunPolicyManager(const JobRecords& job);
    static std::u16string GetPolicyRegistryPath(CApiSettings& settings); // empty where no key can be named

    // ---- DeviceComments.cpp

    void SendPaperComment();
    void SendMediaTypeComment();
    static bool IsDictaline(const JobRecords& job);
    static bool CheckLongEnvelopeNames(const MdBase& model);
    static std::string_view GetDictalinePaperName(const JobRecords& job, uint16_t wPaperCode);
    static std::string_view GetDictalineMediaName(const JobRecords& job, uint16_t wMediaCode);

    // ---- Document.cpp

    [[nodiscard]] bool StartSecurity();
    void SendCrossReferences(uint32_t nCatalog);

    // ---- PageTree.cpp

    void AddPageToTree(CPage& page);
    uint32_t SendPageTree(); // these three give the number of the catalog
    uint32_t BuildPageTree(CObjArray<CPageTree>& level);
    uint32_t SendCatalogAndRoot(CPageTree& root);

    // ---- Delivery.cpp

    [[nodiscard]] bool InitPdfHandle();
    [[nodiscard]] std::u16string TargetName(const JobRecords& job) const;
    [[nodiscard]] std::u16string TakeDateStamp(const JobRecords& job) const;
    [[nodiscard]] bool RewindTempFile(std::string_view operation) const;

    // ---- Pages.cpp

    void SetPageSize();
    void ApplyContentCompression();
    void ClearPageState();
    [[nodiscard]] PdfMatrix DeviceMatrix(float left, float top) const;
    [[nodiscard]] float PointsPerDotX() const;
    [[nodiscard]] float PointsPerDotY() const;
    bool BecomeColorPage();

    // ---- StateOperators.cpp

    void WriteComponents(uint32_t color);

    // ---- PathOperators.cpp

    void PaintPath(std::string_view operation);

    // ---- TextOperators.cpp
    void ResetTextState();

    // ---- Images.cpp

    const CImage* GetImageInPrinter(const BitmapView& bitmap, const ImageOptions& options);
    CImage* AddImage(const BitmapView& bitmap, const ImageOptions& options, ImageSource source);
    [[nodiscard]] Fingerprint::Key MakeImageKey(const BitmapView& bitmap, const ImageOptions& options) const;
    void PlaceImage(const CImage* pImage, const std::optional<PdfMatrix>& matrix, const ImageOptions& options);
    void KeepAsMask(const CImage* pImage);

    // ---- Resources.cpp

    CFont& LoadFont(CFontInPrinter& record, CApiObjFont& hostFont);
    const CPattern* GetPatternInPrinter(const BitmapView& cell, PatternPaint paint, ColorRef stencilColor);
    const CExtGState& GetExtGStateInPrinter(const TransparencyRecord& record);
    static Fingerprint::Key MakeStateKey(const TransparencyRecord& record);

    void SendPageResources();
    void SendColorSpaceResourceData();
    void SendPatternResourceData();
    void SendImageResourceData();
    void SendExtGStateResourceData();
    void SendPages();
    void SendFontResourceData();
    void SendFont(CFont& font, SubsetTags& tags);

    // The job
    CApiPDLHost* m_pHost;
    JobOptions m_options;
    std::u16string m_wszTargetFile;
    platform::File m_hTempFile;

    // The document
    std::unique_ptr<CPdfWriter> m_pWriter;
    std::unique_ptr<CFile_XRefTable> m_pXRef;
    std::unique_ptr<CInfo> m_pInfo;
    std::unique_ptr<CStdEncrypt> m_pEncrypt;
    uint32_t m_dwLastObject = 0;
    CObjArray<CPageTree> m_PageTreeNodes; // those that hold pages
    CObjArray<CFont> m_Fonts;             // in the order of the font cache
    std::optional<MediaBox> m_DefaultPageSize;
    std::vector<bool> m_colorPages;

    // The open page
    std::unique_ptr<CPage> m_pCurrentPage;
    std::vector<GStateRecord> m_GStates; // one for the page, and one for each save
    bool m_bContentOpen = false;
    bool m_bPathOpen = false;
    bool m_bTextOpen = false;
    CFont* m_pTextFont = nullptr; // selected in the open text object
    PdfMatrix m_textMatrix{};
    std::string m_literal; // kept between runs for its memory only

    // Its resources
    CObjArray<CPattern> m_Patterns;
    CObjArray<CImage> m_Images;
    CObjArray<CExtGState> m_ExtGStates;
    std::unique_ptr<CColorSpace> m_pColorSpace;
    ObjectsByKey<CImage> m_imagesByKey;
    ObjectsByKey<CExtGState> m_statesByKey;
    uint32_t m_dwPendingMask = 0; // the object number of the image that was last kept as a mask
};

} // namespace dodezo
