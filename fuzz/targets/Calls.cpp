// The input is the job's options and then any series of job and drawing calls, in order or not.

#include "fuzz/support/Job.h"
#include "fuzz/support/Objects.h"
#include "fuzz/support/Target.h"
#include "support/TestFiles.h"
#include "support/TestFont.h"

#include <bit>
#include <utility>

using namespace dodezo;
using namespace dodezo::fuzz;

namespace {

constexpr uint32_t Context = Job::Context;

// Offers a path as the outline of a glyph but null as its metrics, so the caller has to cope with
// an outline that has no box.
class GlyphOutline final : public CApiGlyphOutline {
public:
    const GlyphBox* GetMetrics(bool /*bOutline*/) override { return nullptr; }
    const PathPointRecord* GetRecords() override { return path.GetRecords(); }

    test::Path path;
};

// The file is read once per process. The static string outlives every caller, which keeps the
// returned view valid; a local one would leave it dangling.
ByteView FontFile()
{
    static const std::string file = test::ReadWholeFile(CORPUS_FOLDER "/font/truetype-long-loca");
    Require(!file.empty(), "the corpus has the font that the calls use");
    return AsBytes(file);
}

// The host's side of a job. As with a real one, its objects last from call to call until it changes them.
class Caller {
public:
    // The triangle gives the drawing steps a path before the first ChangePath. The outline's own
    // path stays as constructed until then.
    explicit Caller(ByteView data) : m_input(data) { m_path.MoveTo({0, 0}).LineTo({9, 0}).LineTo({0, 9}).Close(); }

    void Run()
    {
        using Step = void (Caller::*)();
        // The input picks from this table, so moving or adding entries changes which calls a
        // stored input makes.
        static constexpr Step Steps[] = {
            &Caller::FillRect,    &Caller::Fill,         &Caller::Stroke,     &Caller::StrokeAndFill,
            &Caller::Line,        &Caller::Stretch,      &Caller::Blit,       &Caller::Text,
            &Caller::ChangeBrush, &Caller::ChangePen,    &Caller::ChangePath, &Caller::ChangeClip,
            &Caller::ChangeFont,  &Caller::ChangeBitmap, &Caller::ChangePage, &Caller::CallForJob,
        };
        m_job.ChooseOptions(m_input);
        m_job.host.glyphOutlines[u'A'] = &m_outline;
        m_job.Start();
        // Each round takes its step from the input, and the step takes its own values after that.
        // A document still open when the input runs out is ended below.
        while (!m_input.IsUsedUp())
            (this->*m_input.OneOf(Steps))();
        EndDocument();
    }

private:
    // The module turns any exception into a failed job, so this is the only place where one shows.
    void EndDocument()
    {
        // The exchange comes first so that the flag is cleared even without a host. Ending twice
        // in a row therefore expects success at most once.
        const bool bExpected = std::exchange(m_bInDocument, false) && m_pdl.m_pHost;
        // The comparison works both ways: End() must also report failure when no document is open
        // or the host is detached.
        Require(m_job.End() == bExpected, "a document that was started is delivered, whatever was drawn");
    }

    void ChangeBrush() { m_brush = ReadBrush(m_input); }
    void ChangePen() { m_pen = ReadPen(m_input); }
    // The assignment runs from right to left, so the glyph's outline becomes a copy of the new
    // path.
    void ChangePath() { m_outline.path = m_path = ReadPath(m_input); }
    void ChangeClip() { m_clip = ReadClip(m_input); }
    void ChangeBitmap() { m_bitmap.picture = ReadPicture(m_input); }

    void ChangeFont()
    {
        FontDescription& font = m_font.description;
        font.flags = m_input.Any<FontFlagBits>();
        // With so few ids, a changed font often returns under an id that the job has already met.
        font.dwFontId = m_input.Below(3);
        font.dwDeviceFont = m_input.Rarely();
        font.nSize = m_input.Number();
        font.nEscapement = m_input.Number();
        font.bCharSet = m_input.Byte();
        font.fHeight = m_input.Real(13);
        for (float& value : font.afTransform)
            value = m_input.Real(value);
        m_font.name = m_input.Text();
        m_font.bHasData = !m_input.Rarely();
        // The outline is either up to 255 bytes of the input or the font's own table. Both are
        // only views, so the next line copies the bytes into the font.
        const ByteView outline = m_input.Flag() ? m_input.Take(m_input.Byte()) : m_font.Table("outl");
        m_font.outlines[u'A'].assign(outline.begin(), outline.end());
    }

    void ChangePage()
    {
        Host& host = m_job.host;
        // The cast needs a source as wide as the bit field, hence the widening; only the lowest
        // eight bits can be set.
        host.page.state = std::bit_cast<PageStateBits>(uint32_t{m_input.Byte()});
        host.settings.paperSize = {m_input.Number(), m_input.Number()};
        host.settings.margin = {m_input.Below(9), m_input.Below(9)};
        host.textTransform.fScale = m_input.Real(1);
        host.bHasTextTransform = !m_input.Rarely();

        // The host takes the margins off the size.
        PageMetrics& size = host.settings.paperSize;
        // Half of INT32_MIN is -1073741824, which leaves room for subtracting margins of up to 8
        // on both sides. From INT32_MIN itself, even taking off 1 would overflow.
        size = {std::max(size.x, INT32_MIN / 2), std::max(size.y, INT32_MIN / 2)};
    }

    void CallForJob()
    {
        // Case 0 runs on into case 1 and so makes a whole page break, while case 1 starts a page
        // without ending one. The values 5 to 7 all attach or detach the host.
        switch (m_input.Below(8)) {
        case 0:
            m_pdl.EmitEndPage(Context, 0);
            [[fallthrough]];
        case 1:
            m_pdl.EmitStartPage(Context, nullptr);
            break;
        case 2:
            // The context is any byte here, so the call may name one that isn't the job's.
            m_pdl.EmitEndPage(m_input.Byte(), 0);
            break;
        case 3:
            // A start that fails clears the flag even if a document was open, so the next End() is
            // then expected to fail.
            m_bInDocument = m_pdl.EmitStartDoc(Context) == Success;
            break;
        case 4:
            EndDocument();
            break;
        default:
            // Null detaches the host, and EndDocument() expects failure until a later step
            // attaches it again.
            m_pdl.AttachHost(m_input.Mostly(&m_job.host));
        }
    }

    // A record with the clip, and with those of the other objects that it takes. Any of them may be left out.
    template <class Record>
    Record NewRecord()
    {
        // One number decides for all objects, so at most one of them is left out on purpose: 1
        // drops the clip, 2 the brush, 3 the pen, 4 the path, and 12 to 15 the source. With 0 or 5
        // to 11 nothing is dropped. A number for an object that the record lacks has no effect.
        const uint8_t nLeftOut = m_input.Below(16);
        auto record = Record();
        record.pClip = m_clip && nLeftOut != 1 ? &*m_clip : nullptr;
        // The requires tests run at compile time, so each record type takes from the input just
        // what its own members need.
        if constexpr (requires { record.pBrush; })
            record.pBrush = nLeftOut != 2 ? &m_brush : nullptr;
        if constexpr (requires { record.pPen; })
            record.pPen = nLeftOut != 3 ? &m_pen : nullptr;
        if constexpr (requires { record.pPath; }) {
            record.pPath = nLeftOut != 4 ? &m_path : nullptr;
            // Mix() and Mix(16) add the values 0 and 16 to the named ones.
            record.mix = m_input.OneOf({Mix::Copy, Mix::Xor, Mix::And, Mix::Nop, Mix(), Mix(16)});
        }
        if constexpr (requires { record.options; }) {
            record.options.bNonZero = m_input.Flag();
            record.options.bPatternFill = m_input.Flag();
        }
        if constexpr (requires { record.pSource; }) {
            record.pSource = nLeftOut < 12 ? &m_bitmap : nullptr;
            record.rop = ReadRop(m_input);
            record.destination = ReadArea(m_input);
        }
        return record;
    }

    void FillRect()
    {
        auto record = NewRecord<RectRecord>();
        const std::vector<Rect> rects = ReadSome(m_input, 3, ReadRect);
        // The count below isn't adjusted when the pointer is dropped, so the call can meet null
        // together with a count above zero.
        record.pRects = m_input.Mostly(rects.data());
        record.nRects = rects.size();
        m_pdl.EmitFillRect(Context, m_input.Mostly(&record));
    }

    void Fill()
    {
        auto record = NewRecord<FillRecord>();
        // The bounds are those of the current path even when NewRecord() has left the path itself
        // out.
        record.bounds = m_path.Bounds();
        m_pdl.EmitFillPath(Context, m_input.Mostly(&record));
    }

    void Stroke()
    {
        const auto record = NewRecord<StrokeRecord>();
        m_pdl.EmitStrokePath(Context, m_input.Mostly(&record));
    }

    void StrokeAndFill()
    {
        const auto record = NewRecord<StrokeAndFillRecord>();
        m_pdl.EmitStrokeAndFillPath(Context, m_input.Mostly(&record));
    }

    void Line()
    {
        auto record = NewRecord<LineRecord>();
        const std::vector<Point> points = ReadSome(m_input, 4, ReadPoint);
        record.pPoints = m_input.Mostly(points.data());
        // A negative count is passed now and then; otherwise it matches the vector, which must
        // live until the call returns.
        record.nPoints = m_input.Rarely() ? -1 : std::ssize(points);
        m_pdl.EmitLineTo(Context, m_input.Mostly(&record));
    }

    void Stretch()
    {
        auto record = NewRecord<StretchRecord>();
        record.pFallbackSource = m_input.Flag() ? &m_bitmap : nullptr;
        record.dwAllowMask = m_input.Flag();
        m_pdl.EmitStretchBlt(Context, m_input.Mostly(&record), 0);
    }

    void Blit()
    {
        auto record = NewRecord<BlitRecord>();
        record.source = ReadArea(m_input);
        record.secondRop = ReadRop(m_input);
        // The mask is the same bitmap as the source, so one object can serve both roles in a call.
        record.pMask = m_input.Rarely() ? &m_bitmap : nullptr;
        m_pdl.EmitBitBlt(Context, m_input.Mostly(&record));
    }

    void Text()
    {
        auto record = NewRecord<TextRecord>();
        const std::u16string text = m_input.Text();
        // A string's terminator may be read without harm. In a vector of the exact length, a
        // memory checker can notice a read just past the end.
        const std::vector<char16_t> codes(text.begin(), text.end()); // without a terminator
        std::vector<uint16_t> glyphs;
        std::vector<Point> positions;
        for (const char16_t code : codes) {
            // 'A' becomes glyph 1 and '@' glyph 0. Codes below '@' wrap around: a space, 32 - 64,
            // becomes 65504.
            glyphs.push_back(code - u'@');
            positions.push_back(ReadPoint(m_input));
        }
        record.bounds = ReadRect(m_input);
        record.mix = m_input.Flag() ? Rop3::DPSoa : Rop3::SrcCopy;
        record.nCharacters = m_input.Rarely() ? -1 : std::ssize(codes);
        // Usually both counts agree, including a count of -1; only rarely does this one go its own
        // way.
        record.nTested = m_input.Rarely() ? m_input.Number() : record.nCharacters;
        record.pFont = m_input.Mostly(&m_font);
        // Both brushes come from one choice, so they are the same object or both null.
        record.pTextBrush = record.pOpaqueBrush = m_input.Mostly(&m_brush);
        record.pOpaqueBox = m_input.Mostly(&record.bounds);
        record.pCodes = m_input.Mostly(codes.data());
        record.pGlyphs = m_input.Mostly(glyphs.data());
        record.pPositions = m_input.Mostly(positions.data());
        m_pdl.EmitTextOut(Context, m_input.Mostly(&record));
    }

    Input m_input;
    Job m_job;
    // Members are initialised in the order of their declaration, so this reference has to stay
    // below the job.
    CDodEzo& m_pdl = m_job.pdl;
    // True from the outset because Run() starts the job before it takes the first step.
    bool m_bInDocument = true;

    test::Brush m_brush;
    test::Pen m_pen;
    test::Path m_path;
    std::optional<test::Clip> m_clip;
    // A small picture lets the blit steps have a source before the first ChangeBitmap().
    test::Bitmap m_bitmap{test::Picture::Blank(8, 8, 1, {Black, White})};
    test::TestFont m_font{FontFile()};
    GlyphOutline m_outline;
};

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    Caller({pData, nSize}).Run();
    return 0;
}
