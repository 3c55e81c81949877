/*
 * Reads the system clock, turns UTC into local time and prints times of day, leaving the rules of
 * the zone to localtime_r. A date or time that is out of range gives an empty result instead of a
 * converted one.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <time.h>

namespace dodezo::platform {
namespace {

DateTime InLocalZone(time_t seconds, long nMilliseconds)
{
    tm local{};
    localtime_r(&seconds, &local);
    const auto word = [](long value) { return static_cast<uint16_t>(value); };
    return {word(local.tm_year + 1900), word(local.tm_mon + 1), word(local.tm_wday), word(local.tm_mday),
            word(local.tm_hour),        word(local.tm_min),     word(local.tm_sec),  word(nMilliseconds)};
}

bool IsTimeOfDay(const DateTime& time)
{
    return time.wHour < 24 && time.wMinute < 60 && time.wSecond < 60 && time.wMilliseconds < 1000;
}

} // namespace

DateTime Clock::LocalTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return InLocalZone(now.tv_sec, now.tv_nsec / 1'000'000);
}

TimeZone Clock::Zone()
{
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    const int32_t nDaylightBias = local.tm_isdst > 0 ? -60 : 0;
    // The two numbers add up to the offset in force, in minutes to be added to local time to get
    // UTC. Central Europe in summer has a tm_gmtoff of 7200, so -120 less -60 leaves -60 for the
    // zone, beside -60 for daylight saving.
    return {static_cast<int32_t>(-local.tm_gmtoff / 60) - nDaylightBias, nDaylightBias};
}

std::optional<DateTime> Clock::ToLocalTime(const DateTime& utc)
{
    using namespace std::chrono;
    constexpr int FirstYear = 1601;
    const year_month_day date{year(utc.wYear), month(utc.wMonth), day(utc.wDay)};
    // chrono keeps month and day in a byte each, so 257 could pass for 1; hence the raw numbers
    // are compared first. ok() then refuses dates such as 30 February.
    if (utc.wYear < FirstYear || utc.wMonth > 12 || utc.wDay > 31 || !date.ok() || !IsTimeOfDay(utc))
        return std::nullopt;
    const sys_seconds moment = sys_days(date) + hours(utc.wHour) + minutes(utc.wMinute) + seconds(utc.wSecond);
    return InLocalZone(moment.time_since_epoch().count(), utc.wMilliseconds);
}

std::optional<std::string> Clock::FormatTime(const DateTime& time)
{
    if (!IsTimeOfDay(time))
        return std::nullopt;
    char szText[sizeof "65535:65535:65535"];
    std::snprintf(szText, sizeof szText, "%02d:%02d:%02d", time.wHour, time.wMinute, time.wSecond);
    return szText;
}

} // namespace dodezo::platform
