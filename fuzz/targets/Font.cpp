// The input is a font file. Two tables of our own may be in it: "outl" is handed out as a glyph's outline in the native
// form, and "gids" lists glyphs that are shown in place of the first few.

#include "fuzz/support/Job.h"
#include "fuzz/support/Target.h"
#include "support/TestFont.h"

using namespace dodezo;
using namespace dodezo::fuzz;

namespace {

constexpr size_t RunLength = 8;
constexpr char16_t Latin[RunLength + 1] = u"ABC D\u00E9\u00FF~";
constexpr char16_t Others[RunLength + 1] = u"A\u3042\uF041\U0001F600\uFFFF\u0003\u0001";
constexpr Point Positions[RunLength] = {{0, 9}, {50, 9}, {90, 9}, {140, 9}, {190, 9}, {190, 20}, {250, 9}, {300, 9}};

void Show(Job& job, test::TestFont& font, const char16_t* pCodes, Rop3 mix = Rop3::SrcCopy)
{
    const BigEndianReader chosen(font.Table("gids"));
    uint16_t glyphs[RunLength];
    for (uint16_t i = 0; i < RunLength; ++i)
        glyphs[i] = chosen.Has(2 * i, 2) ? chosen.U16(2 * i) : i;

    test::Brush brush;
    auto record = TextRecord();
    record.pFont = &font;
    record.pTextBrush = &brush;
    record.bounds = {0, 0, 1000, 1000};
    record.pCodes = pCodes;
    record.nCharacters = record.nTested = RunLength;
    record.pPositions = Positions;
    record.pGlyphs = glyphs;
    record.mix = mix;
    job.pdl.EmitTextOut(Job::Context, &record);
}

void Print(test::TestFont& font, bool bEmbed)
{
    Job job;
    job.host.settings.module.wPdfFlags.bEmbedFonts = bEmbed;
    job.Start();
    font.description.flags.bGlyphIndices = 0;
    Show(job, font, Latin);
    Show(job, font, Others);
    Show(job, font, Latin, Rop3::DPSoa);
    font.description.flags.bGlyphIndices = 1;
    Show(job, font, Latin);
    Require(job.End(), "no font costs the job its document");
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    test::TestFont font(ByteView(pData, nSize));
    font.description.nSize = 100;
    font.description.fHeight = 13;
    const ByteView outline = font.Table("outl");
    font.outlines[u'A'].assign(outline.begin(), outline.end());

    Print(font, true);
    Print(font, false);
    return 0;
}
