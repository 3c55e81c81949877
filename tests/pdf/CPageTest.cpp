/*
 * Builds pages call by call and compares what they write. A page is up to three objects: its
 * dictionary, a content stream and a resource dictionary, of which the last two begin with
 * CreateContent() and CreateResource(). Until then drawing and adding resources do nothing, and
 * the methods that write them return 0 instead of a file offset.
 */
#include "pdf/Document.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class Page : public testing::Test, public Output {
protected:
    Page() { page.SetParent(2); }

    CPage page{&writer, 4};
};

TEST_F(Page, WithNothingDrawnHasNeitherContentNorResources)
{
    // With false the page writes no box of its own and leaves it to the page tree, from which PDF
    // lets a page inherit it.
    page.SetMediaBox(595, 842, false);
    page.SetContentFilter(Filter::Flate);
    EXPECT_EQ(page.WriteString("q"), 0U);
    EXPECT_EQ(page.AddResource(1, 9, ResourceType::Font), nullptr);
    EXPECT_EQ(page.WriteContentInfo(), 0U);
    EXPECT_EQ(page.WriteResourceInfo(), 0U);
    EXPECT_EQ(BytesOf(page), "4 0 obj\r<</Parent 2 0 R/Type/Page>>\rendobj\r");
}

TEST_F(Page, BeginsItsContentWithTheMatrix)
{
    page.SetMatrix({0.24F, 0, 0, -0.24F, 0, 792});
    page.CreateContent(5);
    // The result counts the bytes written, "2.00" and the space after it.
    EXPECT_EQ(page.WriteNumber(2, NumberForm::Plain), 5U);
    page.WriteNumber(2.5F, NumberForm::Compact, false);
    page.PrintContent(" %s", "Td");
    EXPECT_EQ(page.WriteLiteralString(""), 0U);
    // Five bytes: two characters, the backslash before the parenthesis, and the enclosing pair.
    EXPECT_EQ(page.WriteLiteralString("a)"), 5U);
    page.WriteUnicodeString(u"\u4142");
    page.WriteContentInfo();
    // The literal is split before AB, since A and B are hex digits and would otherwise be read as
    // part of \xFF.
    EXPECT_THAT(Take(), HasSubstr("stream\r\n0.24 0 0 -0.24 0 792 cm\n2.00 2.5 Td(a\\))(\xFE\xFF"
                                  "AB)endstream"));
}

TEST_F(Page, StillRefersToContentThatHasBeenWritten)
{
    page.CreateContent(5);
    page.CreateResource(6);
    page.SetRotate(90);
    page.SetMediaBox(595, 842, true);
    // The corners are sorted on writing, so that 800 and 2 change places.
    page.SetCropBox(1, 800, 500, 2);
    page.WriteContentInfo();
    Take();
    EXPECT_EQ(BytesOf(page), "4 0 obj\r<</Parent 2 0 R/Contents 5 0 R/Resources 6 0 R/Rotate 90"
                             "/MediaBox[0 0 595 842]/CropBox[1 2 500 800]/Type/Page>>\rendobj\r");
}

// Types come out in a fixed order, entries within a type as they were added. A number has to be
// unique within its type alone: 1 names a font, a pattern, an image and a colour space here.
TEST_F(Page, ListsEachResourceOnceByTypeAndInOrderOfUse)
{
    page.CreateResource(9);
    page.AddResource(4, 18, ResourceType::ExtGState);
    page.AddResource(1, 17, ResourceType::ColorSpace);
    page.AddResource(1, 14, ResourceType::XObject, ProcSet::ImageC | ProcSet::ImageI);
    page.AddResource(1, 16, ResourceType::Pattern);
    page.AddResource(2, 15, ResourceType::Font, ProcSet::Text);
    page.AddResource(1, 12, ResourceType::Font);
    // Font 2 is listed already, so its first entry is returned and object 99 is ignored.
    EXPECT_EQ(page.AddResource(2, 99, ResourceType::Font)->nObject, 15U);
    EXPECT_EQ(page.AddResource(1, 99, ResourceType{0}), nullptr);
    page.WriteResourceInfo();
    EXPECT_EQ(Take(),
              "9 0 obj\r<</Font<</TT2 15 0 R/TT1 12 0 R>>/Pattern<</P1 16 0 R>>/XObject<</Im1 14 0 R>>"
              "/ColorSpace<</Cs1 17 0 R>>/ExtGState<</GS4 18 0 R>>/ProcSet[/PDF/Text/ImageC/ImageI]>>\rendobj\r");
    EXPECT_THAT(page.GetResourceList(ResourceType::Font), ElementsAre(FieldsAre(2, 15), FieldsAre(1, 12)));
}

} // namespace
} // namespace dodezo::test
