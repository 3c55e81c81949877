// The input is a job's name and counts, and then the page-count log as that job finds it.

#include "fuzz/support/Input.h"
#include "fuzz/support/Machine.h"
#include "fuzz/support/Target.h"
#include "jobheader/CPDLInit.h"
#include "support/TestHost.h"

using namespace dodezo;
using namespace dodezo::fuzz;

namespace {

constexpr std::string_view LineEnd = "\r\n";

// The search moves on by one character after a match, so overlapping matches count: "aa" is found
// twice in "aaa".
size_t CountOf(std::string_view text, std::string_view piece)
{
    size_t nCount = 0;
    for (size_t at = 0; (at = text.find(piece, at)) != text.npos; ++at)
        ++nCount;
    return nCount;
}

void CheckLog(std::string before, std::string_view after)
{
    // The new record has no line end after it, so it begins behind the last one. In "H\r\nR" that
    // is offset 3.
    const size_t nRecord = after.rfind(LineEnd) + LineEnd.size();
    const std::string_view record = after.substr(nRecord);
    Require(record.starts_with("2024/06/15 14:15:03, ") && CountOf(record, ", Mono = ") > 0,
            "the last line is the job's whole record", record);
    Require(record.find_first_of("\r\n") == record.npos, "a record is one line", record);
    if (before.empty())
        return;

    // A log whose last line was left open gets its line end here, as the new record has to start
    // on a line of its own.
    if (!before.ends_with(LineEnd))
        before += LineEnd;
    // What lies between the heading and the new record was kept. If "H\r\nA\r\nB\r\n" becomes
    // "H\r\nB\r\nN", the heading is "H\r\n" and the kept part "B\r\n", which is still the end of
    // the old log.
    const std::string_view heading = after.substr(0, after.find(LineEnd) + LineEnd.size());
    const std::string_view kept = after.substr(heading.size(), nRecord - heading.size());
    Require(before.starts_with(heading), "the heading stays", after);
    Require(before.ends_with(kept), "records are dropped only from the start", after);
    // The dates are the job's own day and the day 30 days earlier. The new record is cut off
    // first, since its date would add to the count.
    for (const std::string_view recent : {"\r\n2024/06/15", "\r\n2024/05/16"})
        Require(CountOf(after.substr(0, nRecord), recent) == CountOf(before, recent), "recent records stay", after);
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    Input input({pData, nSize});
    Machine machine(input.OneOf({1252, 932, 936, 65001}));
    machine.registry.values[u"IsColorPageCounterLog"] = test::NumberValue(1);

    test::TestHost host;
    const bool bAnsiHost = input.Flag();
    host.settings.dwEnvironmentCode = bAnsiHost ? AnsiEnvironment : 0;
    host.settings.devMode.dmCopies = host.settings.main.nCopies = input.Number();
    const uint32_t nColorPages = input.Number();
    const uint32_t nMonoPages = input.Number();
    host.documentName = input.Text();

    const std::string before(AsText(input.Take(nSize)));
    const auto pLog = std::make_shared<std::string>(before);
    const std::u16string folder = machine.system.SystemFolder() + (bAnsiHost ? u"" : u"\\spool\\drivers\\w32x86");
    // The disk shares this string, so the log can be read back through pLog, while the separate
    // copy keeps the old state.
    machine.disk.files[folder + u"\\ZRACNT.log"] = pLog;

    Require(CPDLInit().CreateColorCountLog(&host, nColorPages, nMonoPages), "a job is logged");
    CheckLog(before, *pLog);
    return 0;
}
