#pragma once

#include "base/Format.h"

#include <atomic>
#include <string>
#include <string_view>

// Lines for the debugger output, written only while the registry value "Debug" of the driver key is 1. Tracing never
// fails its caller, and costs one comparison while it is off. No password or access code may be traced.

namespace dodezo {

namespace detail {
enum class TraceSwitch : uint8_t {
    Unread,
    Off,
    On,
};
inline std::atomic<TraceSwitch> g_traceSwitch = TraceSwitch::Unread;

void WriteTrace(std::string_view format, std::span<const FormatArgument> arguments) noexcept;
void WriteTrace(std::u16string_view format, std::span<const FormatArgument> arguments) noexcept;
} // namespace detail

// Reads the switch from the registry. The first trace call does that by itself.
bool ReadDebugTraceSwitch() noexcept;

inline bool IsDebugTraceOn() noexcept
{
    const detail::TraceSwitch state = detail::g_traceSwitch.load(std::memory_order_relaxed);
    return state != detail::TraceSwitch::Off && (state == detail::TraceSwitch::On || ReadDebugTraceSwitch());
}

// The message carries its own line end.
template <class... Arguments>
void DebugTrace(std::string_view format, const Arguments&... arguments) noexcept
{
    if (IsDebugTraceOn())
        detail::WriteTrace(format, std::array<FormatArgument, sizeof...(arguments)>{arguments...});
}

// The same in UTF-16, without the prefix.
template <class... Arguments>
void DebugTraceW(std::u16string_view format, const Arguments&... arguments) noexcept
{
    if (IsDebugTraceOn())
        detail::WriteTrace(format, std::array<FormatArgument, sizeof...(arguments)>{arguments...});
}

// The "Enter" and "Leave" lines of a traced method, indented by how deeply such methods are nested. A scope without a
// name counts as a level but writes nothing.
void TraceEnter(std::string_view name, std::string_view details = {}) noexcept;
void TraceLeave(std::string_view name) noexcept;

// Traces the method in which it stands, however that is left.
class ScopeTrace {
public:
    explicit ScopeTrace(std::string_view name) noexcept : m_name(name), m_bEntered(IsDebugTraceOn())
    {
        if (m_bEntered)
            TraceEnter(m_name);
    }

    ~ScopeTrace()
    {
        if (m_bEntered)
            TraceLeave(m_name);
    }

    ScopeTrace(const ScopeTrace&) = delete;
    ScopeTrace& operator=(const ScopeTrace&) = delete;

private:
    std::string_view m_name;
    bool m_bEntered;
};

} // namespace dodezo
