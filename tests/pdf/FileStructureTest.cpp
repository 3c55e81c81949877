/*
 * Checks the exact bytes of the parts that frame a PDF file: header, cross-reference table or
 * stream, trailer, catalog and page tree. The tests set up an object on a writer, and BytesOf
 * returns the text which that object writes. The order of entries and the line ends are part of
 * what is expected.
 */
#include "pdf/Document.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace dodezo::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class FileStructure : public testing::Test, public Output {
protected:
    static void Fill(TrailerEntries& entries)
    {
        entries.SetRoot(29);
        entries.SetEncrypt(4);
        entries.SetInfo(3);
        // Two bytes are enough for an ID: the rest of the 16 is filled with zeros, and the same
        // string is written twice.
        entries.SetID({0x0A, 0x1B});
    }

    const std::string filled = "/Root 29 0 R/Encrypt 4 0 R/Info 3 0 R"
                               "/ID[<0a1b0000000000000000000000000000><0a1b0000000000000000000000000000>]";
};

TEST_F(FileStructure, TheHeaderNamesTheVersion)
{
    CFile_Header header(&writer);
    // Codes 17 and 18 give versions 1.7 and 1.8, while 0 and 5 fall back to 1.4.
    for (const auto& [wCode, version] : {std::pair(0, "1.4"), {17, "1.7"}, {18, "1.8"}, {5, "1.4"}}) {
        header.SetPdfVersion(wCode);
        EXPECT_EQ(BytesOf(header), Format("%%PDF-%s\r%%\xC4\xEF\xE4\xC5\r\n", version));
    }
}

TEST_F(FileStructure, ANumberWithoutAnOffsetIsFreeInTheClassicTable)
{
    CFile_XRefTable table(&writer, 0);
    // Entry 0 stays free even with an offset set, and so does number 1, which got none.
    table.SetXRef(0, 99);
    table.SetXRef(2, 15);
    // The size is the highest number, not the count: 2 makes the three entries 0 to 2.
    table.SetSize(2);
    EXPECT_EQ(BytesOf(table), "xref\r\n0 3\n0000000000 65535 f \n0000000000 65535 f \n0000000015 00000 n \n");
}

TEST_F(FileStructure, TheTableGrowsWithTheNumbers)
{
    CFile_XRefTable table(&writer, 0);
    table.SetXRef(16384, UINT32_MAX);
    table.SetSize(30000);
    const std::string text = BytesOf(table);
    const std::string entries = text.substr(text.find("0000000000"));
    EXPECT_EQ(entries.size(), 30001U * 20);
    EXPECT_EQ(entries.substr(16384 * 20, 20), "4294967295 00000 n \n");
}

TEST_F(FileStructure, TheCrossReferenceStreamListsItselfAndIsNeverEncrypted)
{
    writer.SetKey(Bytes(16, 1));
    writer.SetMethod(CipherMethod::Aes128);
    // These bytes put the stream object at offset 300, which its own row holds as 1 * 256 + 44.
    writer.PrintStream(Bytes(300));
    Take();

    CFile_XRefTable table(&writer, 2);
    table.SetXRef(1, 15);
    table.SetSize(2);
    Fill(table);
    const std::string text = BytesOf(table);
    const size_t nStart = text.find("stream\r\n") + 8;
    const std::string data = text.substr(nStart, text.rfind("endstream") - nStart);
    EXPECT_THAT(text, StartsWith(Format("2 0 obj\r<</Length %u/Filter/FlateDecode/Size 3%s"
                                        "/Type/XRef/Index[0 3]/W[1 2 1]>>stream",
                                        data.size(), filled)));

    Bytes rows(12);
    uLongf nSize = rows.size();
    // Inflating works only if the data was left unencrypted. The 12 bytes are three rows of 1 + 2
    // + 1.
    ASSERT_EQ(uncompress(rows.data(), &nSize, AsBytes(data).data(), data.size()), Z_OK);
    EXPECT_EQ(rows, Bytes({0, 0, 0, 255, 1, 0, 15, 0, 1, 1, 44, 0}));
}

TEST_F(FileStructure, TheOffsetFieldIsAsWideAsTheLargestOffsetNeeds)
{
    // A width is given up one value early: 254 takes one byte, but 255 already takes two.
    for (const auto& [nOffset, nWidth] : {std::pair(254U, 1), {255, 2}, {65535, 3}, {0xFFFFFF, 4}, {UINT32_MAX, 4}}) {
        Output output;
        CFile_XRefTable table(&output.writer, 2);
        table.SetXRef(1, nOffset);
        table.SetSize(2);
        EXPECT_THAT(output.BytesOf(table), HasSubstr(Format("/W[1 %d 1]", nWidth)));
    }
}

TEST_F(FileStructure, TheTrailerEndsTheFile)
{
    CFile_Trailer trailer(&writer);
    EXPECT_EQ(BytesOf(trailer), "");
    trailer.SetSize(30);
    trailer.SetStartXref(1234);
    // A missing root is written as 0, while Encrypt and Info are left out.
    EXPECT_THAT(BytesOf(trailer), StartsWith("trailer\r\n<</Size 30/Root 0 0 R/ID["));
    Fill(trailer);
    EXPECT_EQ(BytesOf(trailer), "trailer\r\n<</Size 30" + filled + ">>\r\nstartxref\r\n1234\r\n%%EOF\r\n");
}

TEST_F(FileStructure, TheCatalogLeadsToThePageTree)
{
    CCatalog catalog(&writer, 7);
    EXPECT_EQ(BytesOf(catalog), "");
    catalog.SetPages(5);
    EXPECT_EQ(BytesOf(catalog), "7 0 obj\r<</Pages 5 0 R/Type/Catalog>>\rendobj\r");

    CPageTree root(&writer, 5);
    root.SetRoot();
    root.SetMediaBox(595, 842);
    root.AddKid(3);
    root.AddKid(8);
    root.AddCount(2);
    EXPECT_EQ(BytesOf(root), "5 0 obj\r<</MediaBox[0 0 595 842]/Count 2/Type/Pages/Kids[3 0 R 8 0 R]>>\rendobj\r");
}

TEST_F(FileStructure, ANodeTakesTenKids)
{
    CPageTree node(&writer, 20);
    node.SetParent(21);
    // The eleventh kid is not taken, so the list ends with 10.
    for (uint32_t nKid = 1; nKid <= 11; ++nKid)
        node.AddKid(nKid);
    node.AddCount(3);
    // Adding 0 sets the count of 3 back to 0.
    node.AddCount(0);
    EXPECT_THAT(BytesOf(node),
                AllOf(StartsWith("20 0 obj\r<</Parent 21 0 R/Count 0/"), EndsWith(" 10 0 R]>>\rendobj\r")));
}

} // namespace
} // namespace dodezo::test
