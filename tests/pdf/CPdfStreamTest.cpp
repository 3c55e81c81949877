/*
 * Follows a CPdfStream from its empty state through the filters to the bytes in the file, then
 * looks at a length object and at objects without a writer. Data gathers in memory, and
 * FinalizeStream() runs the filters over it; writing does this itself if it has not been done,
 * returns the file offset and releases the memory.
 */
#include "pdf/Document.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::HasSubstr;

class Stream : public testing::Test, public Output {
protected:
    CPdfStream stream{&writer, 5};
};

TEST_F(Stream, IsFramedAndHoldsMemoryOnlyUntilItIsWritten)
{
    EXPECT_EQ(stream.Data().Capacity(), 0U);
    writer.WriteString("%\n");
    stream.WriteStream("0123456789");
    EXPECT_EQ(stream.WriteObjectInfo(), 2U);
    EXPECT_EQ(Take(), "%\n5 0 obj\r<</Length 10>>stream\r\n0123456789endstream\rendobj\r");
    EXPECT_EQ(stream.Data().Capacity(), 0U);
}

TEST_F(Stream, AppliesEachFilterOnceAndNamesThemInTheOrderOfDecoding)
{
    for (const Filter filter : {Filter::RunLength, Filter::Flate, Filter::RunLength, Filter::ASCII85})
        stream.SetFilter(filter);
    // The repeated RunLength counts once, so two filters are left.
    EXPECT_EQ(stream.RemoveFilter(Filter::Flate), 2U);
    stream.WriteStream("xxxxx");
    // Run-length encoding turns the five bytes into 3: a count, the x and an end mark. ASCII85
    // makes 4 characters of these and adds its own end mark of 2.
    EXPECT_EQ(stream.FinalizeStream(nullptr), 6U);
    EXPECT_THAT(BytesOf(stream), HasSubstr("<</Length 6/Filter[/ASCII85Decode/RunLengthDecode]>>"));
}

TEST_F(Stream, NamesNoFilterThatWasNotApplied)
{
    // The 3 bytes are the run-length result, so neither LZW nor the Flate set after it was
    // applied. Naming either would make a reader decode data that was not encoded that way.
    for (const Filter filter : {Filter::RunLength, Filter::LZW, Filter::Flate})
        stream.SetFilter(filter);
    stream.WriteStream("xxxxx");
    EXPECT_THAT(BytesOf(stream), HasSubstr("<</Length 3/Filter/RunLengthDecode>>"));
}

TEST_F(Stream, IsWrittenEvenWhenEmpty)
{
    stream.SetFilter(Filter::Flate);
    EXPECT_EQ(BytesOf(stream), "5 0 obj\r<</Length 0>>stream\r\nendstream\rendobj\r");
}

TEST_F(Stream, TakesFlateWhenJpegIsNotToBeHad)
{
    const auto writePixel = [this] {
        CPdfStream image(&writer, 1);
        image.SetFilter(Filter::DCT);
        image.WriteStream("RGB");
        // An encoder has to know width and height, which the samples alone do not tell.
        const ImageDescription size = {1, 1};
        image.FinalizeStream(&size);
        return BytesOf(image);
    };
    EXPECT_THAT(writePixel(), HasSubstr("/Filter/FlateDecode>>"));

    host.renderer.jpegEncoder = [](ByteView) { return Bytes{'J'}; };
    EXPECT_THAT(writePixel(), HasSubstr("/Length 1/Filter/DCTDecode>>stream\r\nJendstream"));

    // The encoder is still set, but a host without a renderer cannot offer it.
    host.bHasRenderer = false;
    EXPECT_THAT(writePixel(), HasSubstr("/Filter/FlateDecode>>"));
    EXPECT_FALSE(writer.HasFailed());
}

TEST(PdfObjects, ALengthIsABareInteger)
{
    Output output;
    CLength length(&output.writer, 3);
    // There is nothing to write until the length is known.
    EXPECT_EQ(output.BytesOf(length), "");
    length.SetLength(42);
    EXPECT_EQ(output.BytesOf(length), "3 0 obj\r42\rendobj\r");
}

TEST(PdfObjects, TraceTheLackOfAWriter)
{
    TestMachine machine;
    machine.SetTrace(true);
    const auto expectTrace = [&](CPdfObject&& object, const std::string& className) {
        EXPECT_EQ(object.WriteObjectInfo(), 0U);
        // Takes the lines out as it reads them, so each object is judged by its own trace.
        EXPECT_THAT(std::exchange(machine.system.debugLines, {}),
                    ElementsAre(HasSubstr(className + "::WriteObjectInfo(): 'Error --- CPdfWriter is NULL!'\n")));
    };
    expectTrace(CPdfStream(), "CPdfStream");
    expectTrace(CFile_XRefTable(nullptr, 1), "CFile_XRefTable");
    expectTrace(CPage(), "CPage");
    expectTrace(CInfo(), "CInfo");
}

} // namespace
} // namespace dodezo::test
