// Real fonts in whole documents, judged by programs that are not ours.

#include "pdf/font/TinyFont.h"
#include "pdf/font/UsedFont.h"
#include "pdf/posix/PdfFile.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::StartsWith;

// A one-page document that shows a text. Its run has one code unit for each character.
class Specimen {
public:
    Specimen(TestFont host, std::u32string_view text, bool bSubset = true)
    {
        std::u16string units;
        std::vector<uint16_t> glyphs;
        for (const char32_t character : text) {
            // A surrogate pair would take two units and shift the pairing with the glyphs that Use
            // relies on. The first test still expects the emoji from pdftotext, so that character
            // cannot come from this run.
            units += character > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(character);
            glyphs.push_back(host.GlyphOf(character));
        }
        Document document;
        UsedFont used(document, host);
        used.font.SetSubset(bSubset);
        used.Show(document.AddPage(), used.Use(units, glyphs), 2, 50, 16);
        used.Write();
        file.emplace(document.Finish());
        // Write assigns this number only if it embedded the font, so ExpectSoundProgram makes
        // sense for embedded fonts alone.
        m_nProgram = used.font.GetFontFileNumber();
    }

    void ExpectSoundProgram() const
    {
        // qpdf decodes the program out of the finished file, so the sanitizer sees the bytes that
        // a reader would load, not those in memory.
        const ScratchFolder folder;
        WriteWholeFile(folder.Path() / "font", file->StreamData(m_nProgram));
        const Verdict verdict = Judge({"ots-sanitize", folder.Path() / "font"});
        EXPECT_EQ(verdict.nStatus, 0) << verdict.errors;
    }

    std::optional<PdfFile> file;

private:
    uint32_t m_nProgram = 0;
};

bool HasInk(const Rendering& page)
{
    // White paper is 0xFF in all three channels, so one differing byte is enough.
    return page.pixels.find_first_not_of('\xFF') != std::string::npos;
}

TEST(Fonts, EmbeddedOnesAreValidAndShowTheirText)
{
    const struct {
        const char* pszFile;
        std::u32string_view text;
        std::string extracted;
    } cases[] = {
        {FontFile::Sans, U"Ǆé😀𝔸", "Ǆé😀𝔸"}, // nested composites, and a map of format 12
        {FontFile::ShortLoca, U"ǅemal", "ǅemal"},
        {FontFile::CjkCollection, U"漢字かな", "漢字かな"},
        {FontFile::Cff, U"Größe", "Größe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFile);
        const TestFont host(c.pszFile);
        const Specimen subset(host, c.text);
        subset.file->ExpectSound();
        subset.ExpectSoundProgram();
        EXPECT_THAT(subset.file->Text(), StartsWith(c.extracted + "\n"));

        const Rendering page = subset.file->PopplerRendering();
        EXPECT_TRUE(HasInk(page));
        // Leaving out unused glyphs must not move a single pixel. Comparing inside EXPECT_TRUE
        // keeps megabytes of pixels out of a failure message.
        EXPECT_TRUE(page.pixels == Specimen(host, c.text, false).file->PopplerRendering().pixels);
    }
}

TEST(Fonts, OddOnesStillGiveAValidProgram)
{
    TestFont notForWindows(FontFile::Sans);
    StoreU16(notForWindows.tables["cmap"], 2, 1); // only the first subtable
    // Name 6 is the PostScript name. Spaces and parentheses are not allowed in one, and a PDF name
    // cannot hold them unescaped.
    notForWindows.tables["name"] = NameTableOf({{1, 0, 6, "Odd (one)"}});
    notForWindows.tables.erase("post");

    TestFont blank(FontFile::Sans);
    // Both the missing glyph and the only glyph that the specimen shows lose their outlines.
    blank.glyphs[0] = blank.glyphs[blank.GlyphOf('a')] = {};

    for (const TestFont& host : {notForWindows, blank}) {
        const Specimen specimen(host, U"a");
        specimen.file->ExpectSound();
        specimen.ExpectSoundProgram();
    }
}

TEST(Fonts, ThoseThatAreNotEmbeddedAreSubstituted)
{
    TestFont byChoice(FontFile::SerifItalic);
    byChoice.description.flags.bSingleByte = true;
    for (const TestFont& host : {byChoice, TestFont()}) {
        const Specimen specimen(host, U"Größe");
        specimen.file->ExpectSound();
        EXPECT_THAT(specimen.file->Text(), StartsWith("Größe\n"));
        // The reader picks the substitute, so the test can ask for some ink but not for exact
        // pixels.
        EXPECT_TRUE(HasInk(specimen.file->MuPdfRendering()));
    }
}

TEST(Fonts, ACidKeyedOneShowsTheRightGlyphsWhateverItsCharset)
{
    for (uint8_t nFormat = 0; nFormat < 3; ++nFormat) {
        TestFont host(FontFile::Cff);
        host.tables["CFF "] = CidKeyedCff(nFormat);
        // Version 0.5 of "maxp" is the short form for CFF fonts, and its count has to agree with
        // the four glyphs of the table.
        host.tables["maxp"] = Words(0, 0x5000, 4);

        Document document;
        UsedFont used(document, host);
        // All pages show the same character, so only the glyph number can tell them apart.
        for (uint16_t wGlyph = 1; wGlyph <= 3; ++wGlyph)
            used.Show(document.AddPage(), used.Use(u"x", {wGlyph}), 0, 0, 100);
        used.Write();

        const PdfFile file(document.Finish());
        for (int nGlyph = 1; nGlyph <= 3; ++nGlyph) {
            for (const Rendering& page : {file.PopplerRendering(nGlyph), file.MuPdfRendering(nGlyph)})
                EXPECT_EQ(page.At(20 * nGlyph + 10, 50), 0U) << "format " << +nFormat << ", glyph " << nGlyph;
        }
    }
}

} // namespace
} // namespace dodezo::test
