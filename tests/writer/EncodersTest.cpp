/*
 * Compares the ASCII85, run-length, Flate and JPEG encoders of CPdfWriter with expected output,
 * and separates input they merely decline from failures that mark the writer as failed. The
 * nothrow operator new is replaced for the whole program so that a test can starve zlib of memory.
 */
#include "support/TestHost.h"
#include "writer/CPdfWriter.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {
bool g_bZlibGetsNoMemory = false;
}

// zlib is the only one here who asks for memory in this way.
void* operator new(size_t nBytes, const std::nothrow_t& /*tag*/) noexcept
{
    return g_bZlibGetsNoMemory ? nullptr : operator new(nBytes);
}

namespace dodezo::test {
namespace {

using namespace std::literals;

std::string TextOf(const std::optional<ReAllocBuffer>& encoded)
{
    return encoded ? std::string(AsText(encoded->View())) : "nothing";
}

std::string RunLength(std::string_view data)
{
    return TextOf(CPdfWriter::RunLengthEncode(AsBytes(data)));
}

// Counts up from 0 and wraps after 255, so the bytes differ only up to a count of 256. A thousand
// of them repeat with that period, which is what lets Flate shrink them below 400.
std::string DistinctBytes(size_t nCount)
{
    std::string data(nCount, '\0');
    std::iota(data.begin(), data.end(), '\0');
    return data;
}

TEST(Encoders, Ascii85ShortensOnlyAWholeGroupOfZeros)
{
    // A partial group of n bytes gives n + 1 characters, so a lone zero byte becomes two
    // exclamation marks and not the z of four zeros.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\0\0\0\0"sv, "z~>"}, {"\0"sv, "!!~>"}, {"Man", "9jqo~>"}, {"\xFF\xFF\xFF\xFFM", "s8W-!9`~>"}, {"", "nothing"},
    };
    for (const auto& [data, encoded] : cases)
        EXPECT_EQ(TextOf(CPdfWriter::Ascii85Encode(AsBytes(data))), encoded);
}

TEST(Encoders, RunLengthCutsItsRecordsAt127Bytes)
{
    // A run of n bytes is stored as 257 - n and the byte: 5 gives 0xFC. Literal bytes are preceded
    // by their count less one, and 0x80 ends the data.
    EXPECT_EQ(RunLength("xxxxx"), "\xFCx\x80");
    EXPECT_EQ(RunLength("wxxy"), "\x03wxxy\x80");
    EXPECT_EQ(RunLength("wxxxy"), "\0w\xFEx\0y\x80"sv);
    EXPECT_EQ(RunLength(std::string(130, 'x')), "\x82x\xFEx\x80");
    // 127 of the bytes form a full run, 257 - 127 = 0x82. The two left over are too few for a run
    // and become a literal record.
    EXPECT_EQ(RunLength(std::string(129, 'x')), "\x82x\x01xx\x80");

    const std::string data = DistinctBytes(200);
    // 0x7E announces 127 literal bytes and 0x48 the other 73.
    EXPECT_EQ(RunLength(data), '\x7E' + data.substr(0, 127) + '\x48' + data.substr(127) + '\x80');

    for (size_t nBefore = 1; nBefore < 20; ++nBefore) {
        const std::string before = data.substr(0, nBefore);
        EXPECT_EQ(RunLength(before + "xxx" + data.substr(0, 20)),
                  static_cast<char>(nBefore - 1) + before + "\xFEx\x13" + data.substr(0, 20) + '\x80');
    }

    // A pair is not torn apart.
    EXPECT_EQ(RunLength(data.substr(0, 126) + "xxy"), '\x7F' + data.substr(0, 126) + "xx\0y\x80"s);
}

TEST(Encoders, AFlateStreamOwesNothingToTheOneBefore)
{
    CPdfWriter writer(nullptr, nullptr);
    const std::string data = DistinctBytes(1000);
    const std::string first = TextOf(writer.FlateCompress(AsBytes(data)));
    EXPECT_LT(first.size(), 400U);
    EXPECT_EQ(TextOf(writer.FlateCompress(AsBytes(data))), first);

    // Empty input gives no result, yet does not count as a failure of the writer.
    EXPECT_FALSE(writer.FlateCompress({}));
    EXPECT_FALSE(writer.HasFailed());
}

TEST(Encoders, AFailedCompressionFailsTheDocument)
{
    CPdfWriter writer(nullptr, nullptr);
    g_bZlibGetsNoMemory = true;
    const bool bCompressed = writer.FlateCompress(AsBytes("data")).has_value();
    // Cleared before the first assertion, so that the shortage touches nothing but the
    // compression.
    g_bZlibGetsNoMemory = false;
    EXPECT_FALSE(bCompressed);
    EXPECT_EQ(writer.GetError(), WriterError::Compression);
}

TEST(Encoders, TheRendererIsNeverPromisedPixelsThatAreNotThere)
{
    TestHost host;
    host.renderer.jpegEncoder = [](ByteView) { return Bytes{'J'}; };
    CPdfWriter writer(nullptr, &host);
    const Bytes pixels(2 * 2 * 3);
    EXPECT_EQ(TextOf(writer.DCTEncode(pixels, 2, 2)), "J");
    EXPECT_FALSE(writer.DCTEncode(pixels, 2, 3));
    EXPECT_FALSE(writer.DCTEncode(pixels, 0, 2));
    // The product of these sides is 2^32, which is 0 in 32 bits; a check made in that width would
    // let the picture through.
    EXPECT_FALSE(writer.DCTEncode(pixels, 0x10000, 0x10000));
    EXPECT_FALSE(writer.HasFailed());
}

} // namespace
} // namespace dodezo::test
