#include "platform/Clock.h"

#include "platform/win32/Win32.h"

#include <bit>

namespace dodezo::platform {

DateTime Clock::LocalTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return std::bit_cast<DateTime>(now);
}

TimeZone Clock::Zone()
{
    TIME_ZONE_INFORMATION zone{};
    const bool bDaylight = GetTimeZoneInformation(&zone) == TIME_ZONE_ID_DAYLIGHT;
    return {static_cast<int32_t>(zone.Bias), static_cast<int32_t>(bDaylight ? zone.DaylightBias : 0)};
}

std::optional<DateTime> Clock::ToLocalTime(const DateTime& utc)
{
    auto time = std::bit_cast<SYSTEMTIME>(utc);
    FILETIME universal;
    FILETIME local;
    if (!SystemTimeToFileTime(&time, &universal) || !FileTimeToLocalFileTime(&universal, &local) ||
        !FileTimeToSystemTime(&local, &time))
        return std::nullopt;
    return std::bit_cast<DateTime>(time);
}

std::optional<std::string> Clock::FormatTime(const DateTime& time)
{
    const auto native = std::bit_cast<SYSTEMTIME>(time);
    char szText[MAX_PATH];
    if (!GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, LOCALE_NOUSEROVERRIDE, &native, nullptr, szText, sizeof szText))
        return std::nullopt;
    return szText;
}

} // namespace dodezo::platform
