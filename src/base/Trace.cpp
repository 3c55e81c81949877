#include "base/Trace.h"

#include "base/DriverSettings.h"
#include "base/Text.h"
#include "platform/System.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr size_t LongestLine = 511;

std::atomic<int> g_nScopeDepth = 0;

// A trace line that cannot be built is dropped.
template <class Action>
void IgnoringFailure(Action action) noexcept
{
    try {
        action();
    } catch (...) {
        return;
    }
}

std::string Indent(int nBlanks)
{
    std::string blanks;
    blanks.resize(static_cast<size_t>(std::max(nBlanks, 0)), ' ');
    return blanks;
}

} // namespace

bool ReadDebugTraceSwitch() noexcept
{
    bool bOn = false;
    IgnoringFailure([&] { bOn = StoredNumber(ReadDriverSetting(u"Debug")) == 1U; });
    detail::g_traceSwitch = bOn ? detail::TraceSwitch::On : detail::TraceSwitch::Off;
    return bOn;
}

void detail::WriteTrace(std::string_view format, std::span<const FormatArgument> arguments) noexcept
{
    IgnoringFailure([&] {
        std::string line = "Wt User  : ";
        AppendFormatted(line, format, arguments);
        platform::System::Get().WriteDebugOutput(line.substr(0, LongestLine).c_str());
    });
}

void detail::WriteTrace(std::u16string_view format, std::span<const FormatArgument> arguments) noexcept
{
    IgnoringFailure([&] {
        std::string line;
        AppendFormatted(line, ToUtf8(format), arguments);
        platform::System::Get().WriteDebugOutput(FromUtf8(line).substr(0, LongestLine).c_str());
    });
}

void TraceEnter(std::string_view name, std::string_view details) noexcept
{
    if (!IsDebugTraceOn())
        return;
    const int nDepth = g_nScopeDepth++;
    if (!name.empty())
        IgnoringFailure([&] { DebugTrace("Enter%s -->> %s  %s\n", Indent(nDepth), name, details); });
}

void TraceLeave(std::string_view name) noexcept
{
    if (!IsDebugTraceOn())
        return;
    const int nDepth = g_nScopeDepth--;
    if (!name.empty())
        IgnoringFailure([&] { DebugTrace("Leave%s<<-- %s \n", Indent(nDepth), name); });
}

} // namespace dodezo
