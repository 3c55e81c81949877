#include "printer/CPdfPrinter.h"

#include "base/Text.h"
#include "base/Trace.h"

#include <cmath>
#include <utility>

namespace dodezo {
namespace {

constexpr char InvalidRun[] = "CPdfPrinter::ShowText() - 'Error --- Invalid Parameter!'\n";

// One direction of the displacements between glyphs. They are written with two decimals and add up, so each takes
// over what the one before it lost in rounding.
class Displacements {
public:
    Plain Next(float exact)
    {
        // Most text runs straight along one axis. What is not finite comes of a singular text matrix.
        if (exact == 0 || !std::isfinite(exact))
            return {0};
        const double wanted = exact * 100.0 + m_owed;
        const double written = std::rint(wanted);
        m_owed = wanted - written;
        return {static_cast<float>(written * 0.01)};
    }

private:
    double m_owed = 0; // in hundredths
};

// WinAnsi is Latin-1 and a few characters more; any other becomes a question mark.
uint8_t ToWinAnsi(char16_t code)
{
    if (code <= 0xFF)
        return static_cast<uint8_t>(code);
    const std::string bytes = TryToMultiByte({&code, 1}, CodePage::Western).value_or("");
    return bytes.size() == 1 ? bytes[0] : '?';
}

} // namespace

void CPdfPrinter::ResetTextState()
{
    m_bTextOpen = false;
    m_pTextFont = nullptr;
    m_textMatrix = DeviceMatrix(0, 0);
}

void CPdfPrinter::BeginText()
{
    if (!std::exchange(m_bTextOpen, true))
        Write("BT\n");
}

void CPdfPrinter::EndText()
{
    if (std::exchange(m_bTextOpen, false))
        Write("ET\n");
    m_pTextFont = nullptr;
}

const CFont* CPdfPrinter::SetFont(CApiObjFont& font)
{
    // Nothing is evicted, so a record's sequence number stays the place of its CFont.
    CFontInPrinter* pRecord = GetFontInPrinter(&font, true);
    if (!pRecord) {
        DebugTrace("CPdfPrinter::SetFont() - 'Error --- GetFontInPrinter returned NULL!'\n");
        return nullptr;
    }
    const uint32_t nIndex = pRecord->GetSequenceNumber();
    CFont& selected = nIndex < m_Fonts.GetSize() ? m_Fonts[nIndex] : LoadFont(*pRecord, font);

    if (std::exchange(m_pTextFont, &selected) != &selected) {
        SelectFontInPrinter(*pRecord);
        Write("/TT", selected.GetResourceId(), " 1 Tf\r\n"); // the text matrix carries the size
        m_pCurrentPage->AddResource(selected.GetResourceId(), selected.GetObjectNumber(), ResourceType::Font,
                                    ProcSet::Text);
    }
    return &selected;
}

void CPdfPrinter::SetFontSubset(bool bSubset)
{
    if (m_pTextFont)
        m_pTextFont->SetSubset(bSubset);
}

std::string_view CPdfPrinter::GetCurrentFontStyle() const
{
    return m_pTextFont ? m_pTextFont->GetStyleName() : std::string_view();
}

void CPdfPrinter::SetTextMatrix(const PdfMatrix& matrix)
{
    m_textMatrix = matrix;
    m_pCurrentPage->WriteMatrix(matrix);
    Write("Tm\n");
}

void CPdfPrinter::SetTextRenderMode(TextRenderMode mode)
{
    if (std::exchange(GState().dwTextRender, mode) != mode)
        Write(static_cast<int>(mode), " Tr\n");
}

void CPdfPrinter::ShowText(std::span<const uint16_t> glyphs, std::span<const Point> positions)
{
    if (!m_pTextFont || glyphs.empty() || positions.size() < glyphs.size()) {
        DebugTrace(InvalidRun);
        return;
    }
    const CFont& font = *m_pTextFont;
    CPage& page = *m_pCurrentPage;
    const auto [a, b, c, d, e, f] = m_textMatrix;
    const float determinant = a * d - b * c;

    Displacements along;
    Displacements across;
    page.Write('<', Hex16{font.GetGlyphCode(glyphs[0])}, ">Tj\n");
    for (size_t i = 1; i < glyphs.size(); ++i) {
        const auto dx = static_cast<float>(int64_t{positions[i].x} - positions[i - 1].x);
        const auto dy = static_cast<float>(int64_t{positions[i].y} - positions[i - 1].y);
        const Plain tx = along.Next((dx * d - dy * c) / determinant);
        const Plain ty = across.Next((dy * a - dx * b) / determinant);
        page.Write(tx, ' ', ty, " Td <", Hex16{font.GetGlyphCode(glyphs[i])}, ">Tj\n");
    }
}

void CPdfPrinter::ShowText(std::u16string_view text)
{
    if (text.empty()) {
        DebugTrace(InvalidRun);
        return;
    }
    m_literal.resize(text.size());
    std::transform(text.begin(), text.end(), m_literal.begin(), ToWinAnsi);
    Write(Literal{m_literal}, "Tj\n");
}

void CPdfPrinter::MapCharacterCodes(CApiObjFont& font, std::u16string_view codes, std::span<const uint16_t> glyphs)
{
    if (codes.size() != glyphs.size()) {
        DebugTrace("CPdfPrinter::MapCharacterCodes() - 'Error --- Invalid Parameter/s is NULL!'\n");
        return;
    }
    if (!m_pTextFont)
        return;

    if (!m_pTextFont->IsComposite()) {
        for (size_t i = 0; i < codes.size(); ++i)
            m_pTextFont->SetCharWidth(ToWinAnsi(codes[i]), glyphs[i]);
        return;
    }
    CApiFontData* pData = font.GetFontData();
    for (size_t i = 0; i < codes.size(); ++i) {
        m_pTextFont->AddCIDGlyph(codes[i], glyphs[i]);
        m_pTextFont->AddGlyph(pData, glyphs[i]);
    }
}

} // namespace dodezo
