/*
 * Builds the date and time stamp, choosing the order of the date fields by language.
 */
#include "host/Naming.h"

#include "base/Format.h"
#include "base/Table.h"

namespace dodezo {

std::string DateStamp(const platform::DateTime& time, Language language, char chSeparator)
{
    // Keeps the year to two digits: 2024 gives 24, and 2005 is padded to "05".
    const int year = time.wYear % 100;
    const auto stamp = [&](char separator, int first, int second, int third) {
        return Format("%c%02d%02d%02d%c%02d%02d%02d%03d", separator, first, second, third, separator, time.wHour,
                      time.wMinute, time.wSecond, time.wMilliseconds);
    };

    using enum Language;
    if (IsOneOf(language, German, Spanish, French, Italian, Dutch, Portuguese))
        return stamp('_', time.wDay, time.wMonth, year);
    // Year first: 31 December 2024 becomes "241231", against "311224" above and "123124" below.
    if (language == Japanese)
        return stamp(chSeparator, year, time.wMonth, time.wDay);
    return stamp(chSeparator, time.wMonth, time.wDay, year);
}

} // namespace dodezo
