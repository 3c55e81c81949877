#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dodezo::platform {

// A calendar time, in the layout in which the spooler's records carry it.
struct DateTime {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0;
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;
};

// Biases are minutes to add to the local time to get UTC.
struct TimeZone {
    int32_t nBias = 0;
    int32_t nDaylightBias = 0; // on top of nBias while daylight saving time is in force, else 0
};

class Clock : public Service<Clock> {
public:
    virtual DateTime LocalTime();
    virtual TimeZone Zone();

    // Nothing for a date that does not exist.
    virtual std::optional<DateTime> ToLocalTime(const DateTime& utc);

    // The time of day as the system's locale writes it, in the ANSI code page; nothing for an invalid time.
    virtual std::optional<std::string> FormatTime(const DateTime& time);
};

} // namespace dodezo::platform
