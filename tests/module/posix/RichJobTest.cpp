#include "module/RichJob.h"

#include "support/posix/Judge.h"

namespace dodezo::test {
namespace {

// The tests of faults and of the locale compare their documents with this one.
TEST_F(RichJob, IsAValidDocument)
{
    ASSERT_TRUE(Run().bEnded);
    const Verdict check = Judge({"qpdf", "--password=secret", "--check", target});
    EXPECT_EQ(check.nStatus, 0) << check.output << check.errors;

    const Verdict text = Judge({"pdftotext", "-raw", "-upw", "secret", target, "-"});
    EXPECT_THAT(text.output, testing::HasSubstr("schön"));
    EXPECT_EQ(text.errors, "");
}

} // namespace
} // namespace dodezo::test
