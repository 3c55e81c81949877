/*
 * Checks that replacing a file through a chain of symbolic links reaches the file at its end and
 * leaves the link a link.
 */
#include "base/Bytes.h"
#include "base/FileReplacement.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace dodezo::test {
namespace {

TEST(FileReplacement, WritesThroughLinksWhetherOrNotTheirFileExists)
{
    const ScratchFolder folder;
    const std::filesystem::path link = folder.Path() / "latest.pdf";
    std::filesystem::create_directory(folder.Path() / "archive");
    // This relative target counts from the archive folder, so the chain ends at
    // archive/report.pdf, not at a file beside latest.pdf.
    std::filesystem::create_symlink("report.pdf", folder.Path() / "archive/current.pdf");
    std::filesystem::create_symlink(folder.Path() / "archive/current.pdf", link);

    // The first round finds a dangling chain and creates the file; the second replaces it.
    for (const std::string_view content : {"first", "second"}) {
        FileReplacement file(link.u16string());
        ASSERT_TRUE(file.Output().Write(AsBytes(content)) && file.Commit());
        EXPECT_EQ(ReadWholeFile(folder.Path() / "archive/report.pdf"), content);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
}

} // namespace
} // namespace dodezo::test
