/*
 * Drives CPdfWriter with a temporary file, a closed file or no file, and checks the offsets it
 * returns, the bytes that arrive and the error it keeps. With no open file the output goes
 * straight to the host's stream; with one it stays in the file until CopyFileToSink passes it on.
 * The fixture's FaultyFiles makes file operations fail until its fails callback is replaced, so a
 * test that goes on after a failure resets that callback first.
 */
#include "writer/CPdfWriter.h"

#include "support/FaultyCrypto.h"
#include "support/TestFiles.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace dodezo::test {
namespace {

using platform::File;
using Operation = FaultyFiles::Operation;

class Writer : public testing::Test {
protected:
    TestHost host;
    FaultyFiles files;
    File file = File::CreateTemporary(u"~T");
};

TEST_F(Writer, ReportsOffsetsAndDeliversEveryByteInOrder)
{
    for (const File* pFile : {&file, static_cast<File*>(nullptr)}) {
        CPdfWriter writer(pFile, &host);
        std::string expected;
        // The first two pieces add up to exactly 65536 bytes; later ones are that size, one byte
        // above it and several times it, so pieces end on, before and beyond a 64 KiB boundary.
        for (const size_t nSize : {10, 65526, 1, 65536, 65537, 3, 200000, 5}) {
            // The remainders differ for these eight sizes, so each piece has its own letter and a
            // swapped or lost piece shows in the comparison.
            const std::string piece(nSize, static_cast<char>('a' + nSize % 26));
            EXPECT_EQ(writer.WriteString(piece), expected.size());
            expected += piece;
        }
        // An empty string returns 0, not the current offset.
        EXPECT_EQ(writer.WriteString(""), 0U);
        EXPECT_EQ(writer.FlushBuffer(), 5U);
        EXPECT_EQ(writer.GetStreamSize(), expected.size());

        if (pFile) {
            EXPECT_EQ(host.stream, "");
            ASSERT_TRUE(file.Seek(0));
            EXPECT_EQ(writer.CopyFileToSink(file), expected.size());
        }
        EXPECT_TRUE(host.TakeStream() == expected);
        EXPECT_FALSE(writer.HasFailed());
    }
}

TEST_F(Writer, WritesEachKindOfValue)
{
    using namespace std::literals;
    const File closed;
    CPdfWriter writer(&closed, &host);
    writer.WriteFormat("/%s %u", "N", 7);
    writer.WriteChar('[');
    writer.WriteNumber(0.5F, true);
    writer.WriteNumber(1);
    writer.WriteByte(']');
    // U+4241 is written low byte first, 0x41 then 0x42, hence AB below. The Unicode string instead
    // starts with FE FF and puts the high byte first.
    writer.WriteWChar(u'\u4241');
    writer.WriteLiteralString("", 1);
    writer.WriteUnicodeString(u"A", 1);
    writer.FlushBuffer();
    EXPECT_EQ(host.stream, "/N 7[0.50 1]AB()(\xFE\xFF\0A)"sv);
}

TEST_F(Writer, StopsForGoodAtAFailedOrShortWrite)
{
    for (const bool bShort : {false, true}) {
        for (const size_t nSize : {100, 100000}) {
            CPdfWriter writer(&file, &host);
            files.bShortWrites = bShort;
            files.FailAfter(Operation::Write);
            writer.PrintStream(Bytes(nSize));
            EXPECT_EQ(writer.FlushBuffer(), 0U);

            // The files work again from here, but the writer must go on refusing, and a later Fail
            // must not replace the first error.
            files.fails = [](Operation) { return false; };
            EXPECT_EQ(writer.WriteString("more"), 0U);
            writer.Fail(WriterError::Object);
            EXPECT_EQ(writer.GetError(), WriterError::Write);
        }
    }
}

TEST_F(Writer, FailsWhenTheHostTakesLessThanItIsGiven)
{
    CPdfWriter writer(nullptr, &host);
    host.nStreamLimit = 70000;
    writer.PrintStream(Bytes(100000));
    EXPECT_EQ(writer.GetError(), WriterError::Write);
}

TEST_F(Writer, FailsBeyondTheLast32BitOffset)
{
    // Claims to take all bytes without keeping them, so that nearly 4 GiB can pass without using
    // memory.
    struct BottomlessHost : TestHost {
        uint32_t WriteJobData(const void*, uint32_t dwSize) override { return dwSize; }
    } bottomless;
    CPdfWriter writer(nullptr, &bottomless);
    const Bytes megabyte(1 << 20);
    for (int i = 0; i < 4095; ++i)
        writer.PrintStream(megabyte);
    // 4095 times 1048576 is 4293918720; these 1048575 bytes bring the total to exactly UINT32_MAX,
    // the last size that is accepted.
    writer.PrintStream(ByteView(megabyte).subspan(1));
    EXPECT_EQ(writer.GetStreamSize(), UINT32_MAX);
    EXPECT_FALSE(writer.HasFailed());

    writer.WriteChar('x');
    EXPECT_EQ(writer.GetError(), WriterError::TooLarge);
}

TEST_F(Writer, ReportsACopyThatBreaksOffAndCanCopyAgain)
{
    ASSERT_TRUE(file.Write(Bytes(100000)));
    for (const auto& [operation, error] :
         {std::pair(Operation::Read, WriterError::Read), std::pair(Operation::Write, WriterError::Write)}) {
        CPdfWriter writer(&file, &host);
        const File target = File::CreateTemporary(u"~T");
        ASSERT_TRUE(file.Seek(0));
        files.FailAfter(operation, 1);
        EXPECT_FALSE(writer.CopyFile(file, target));
        EXPECT_EQ(writer.GetError(), error);

        files.fails = [](Operation) { return false; };
        ASSERT_TRUE(file.Seek(0) && target.Seek(0));
        // Unlike WriteString, CopyFile is not held back by the earlier failure. Both files were
        // rewound, so the second copy overwrites the partial one instead of adding to it.
        EXPECT_EQ(writer.CopyFile(file, target), 100000U);
        EXPECT_EQ(target.Size(), 100000U);
    }
}

TEST_F(Writer, LoadsNoCryptographyUntilAesIsUsed)
{
    const FaultyCrypto crypto;
    CPdfWriter writer(nullptr, &host);
    writer.SetKey(Bytes(16, 1));
    writer.SetMethod(CipherMethod::Aes128);
    // With 0 as its second argument the literal comes out unencrypted, although a key and a cipher
    // are set.
    writer.WriteLiteralString("plain", 0);
    writer.FlushBuffer();
    EXPECT_EQ(host.stream, "(plain)");
    EXPECT_EQ(crypto.nCalls, 0);
}

} // namespace
} // namespace dodezo::test
