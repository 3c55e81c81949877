// Whole documents, judged by readers that are not ours.

#include "pdf/Document.h"

#include "pdf/posix/PdfFile.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A red square in the lower left quarter.
void AddDrawnPage(Document& document)
{
    CPage& page = document.AddPage();
    page.SetContentFilter(Filter::Flate);
    // The odd width makes the number formatting take part: the operator reads "0 0 50.5 50 re".
    page.Write("1 0 0 rg 0 0 ", Compact{50.5F}, ' ', 50, " re f\n");
}

void ExpectDrawnPage(const PdfFile& file)
{
    file.ExpectSound();
    // Rows count from the top while PDF counts from the bottom, so row 75 of a page 100 points
    // high lies inside the square and row 25 above it.
    for (const Rendering& page : {file.PopplerRendering(), file.MuPdfRendering()}) {
        EXPECT_EQ(page.At(25, 75), 0xFF0000U);
        EXPECT_EQ(page.At(75, 25), 0xFFFFFFU);
    }
    EXPECT_THAT(file.Information(), ContainsRegex("Title: +Report\n"));
}

// Runs, zeros and noise, in more than one buffer of the writer.
std::string MixedData()
{
    std::string data;
    // The generator is an unsigned one that wraps at 32 bits, so the data is the same in each run.
    // A multiple of 97 appends a run of up to 299 bytes, other values a single one; a multiple of
    // 5 gives zeros, the rest the top byte. The first value, 1, appends one zero byte.
    for (uint32_t i = 1; data.size() < 300'000; i = i * 1664525 + 1013904223)
        data.append(i % 97 == 0 ? i % 300 : 1, static_cast<char>(i % 5 ? i >> 24 : 0));
    return data;
}

uint32_t AddStream(Document& document, std::string_view data, const std::vector<Filter>& filters)
{
    CPdfStream stream(&document.writer, document.NewNumber());
    for (const Filter filter : filters)
        stream.SetFilter(filter);
    stream.WriteStream(data);
    document.Write(stream);
    // The number is what StreamData later needs to find the object in the finished file.
    return stream.GetObjectNumber();
}

TEST(Documents, AreSoundInBothCrossReferenceFormsEvenWithAnUnusedNumber)
{
    for (const XRefForm form : {XRefForm::Table, XRefForm::Stream}) {
        Document document(form);
        AddDrawnPage(document);
        // Nothing is ever written under this number, and qpdf must still accept the
        // cross-reference data.
        document.NewNumber();
        document.AddPage().SetMediaBox(200, 300, true);

        const PdfFile file(document.Finish());
        ExpectDrawnPage(file);
        // The second page has a size of its own, which must not be lost to that of the first.
        EXPECT_EQ(file.PopplerRendering(2).nWidth, 200U);
    }
}

TEST(Documents, GiveBackTheirStreamsWhateverTheFilters)
{
    using enum Filter;
    // Each chain must return the exact bytes, even the one with DCT, where real JPEG coding would
    // lose some.
    const std::vector<Filter> chains[] = {
        {}, {Flate}, {ASCII85}, {RunLength}, {RunLength, Flate}, {Flate, ASCII85}, {DCT}, {Flate, LZW, ASCII85},
    };
    Document document;
    AddDrawnPage(document);
    const std::string data = MixedData();
    std::vector<uint32_t> objects;
    for (const std::vector<Filter>& chain : chains)
        objects.push_back(AddStream(document, data, chain));

    const PdfFile file(document.Finish());
    file.ExpectSound();
    // A plain comparison keeps 300,000 bytes of noise out of the message; the index names the
    // chain.
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_TRUE(file.StreamData(objects[i]) == data) << "chain " << i;
}

class SecuredDocuments : public testing::TestWithParam<SecurityLevel> {};

INSTANTIATE_TEST_SUITE_P(AtEachLevel, SecuredDocuments,
                         testing::Values(SecurityLevel::Rc4With40Bits, SecurityLevel::Rc4With128Bits,
                                         SecurityLevel::Aes128, SecurityLevel::Aes256));

TEST_P(SecuredDocuments, OpenWithEitherPasswordAndWithNoOther)
{
    for (const XRefForm form : {XRefForm::Table, XRefForm::Stream}) {
        Document document(form);
        // The older security levels pad a password to 32 bytes, so this one leaves room for a
        // single byte of padding.
        document.Secure(GetParam(), "user", "an owner's password of 31 bytes");
        AddDrawnPage(document);
        // Sixteen bytes fill one AES block exactly, so the padding has to add a whole further
        // block. Without a filter, only encryption can hide the text.
        const uint32_t nPlain = AddStream(document, "Sixteen secrets.", {});
        // An empty stream has no data to encrypt but must still decrypt to nothing.
        const uint32_t nEmpty = AddStream(document, "", {Filter::Flate});
        const std::string content = document.Finish();
        EXPECT_THAT(content, Not(AnyOf(HasSubstr("secrets"), HasSubstr("printhost"))));

        // The two forms take turns with the passwords, so both are tried at each level.
        const PdfFile file(content, form == XRefForm::Table ? "user" : "an owner's password of 31 bytes");
        ExpectDrawnPage(file);
        EXPECT_EQ(file.StreamData(nPlain), "Sixteen secrets.");
        EXPECT_EQ(file.StreamData(nEmpty), "");
        EXPECT_THAT(file.ReadersThatAccept("wrong"), IsEmpty());
        EXPECT_THAT(file.ReadersThatAccept(""), IsEmpty());
    }
}

TEST_P(SecuredDocuments, StayClosedWithoutAnOwnerPassword)
{
    Document document;
    document.Secure(GetParam(), "user", "");
    AddDrawnPage(document);

    // An owner password left empty must not turn into a key that opens the document for everyone.
    const PdfFile file(document.Finish());
    EXPECT_THAT(file.ReadersThatAccept(""), IsEmpty());
    // Three stands for qpdf, poppler and MuPDF, the readers that ReadersThatAccept asks.
    EXPECT_THAT(file.ReadersThatAccept("user"), SizeIs(3));
}

TEST_P(SecuredDocuments, OpenUnaskedWithoutAUserPassword)
{
    Document document;
    document.Secure(GetParam(), "", "owner");
    AddDrawnPage(document);
    // An empty user password is the one that readers try first, so no password is passed here.
    ExpectDrawnPage(PdfFile(document.Finish()));
}

} // namespace
} // namespace dodezo::test
