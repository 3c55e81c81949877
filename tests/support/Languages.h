/*
 * Lists the languages with texts, for tests that go through all of them.
 */
#pragma once

#include <cstdint>

namespace dodezo::test {

struct ShippedLanguage {
    uint16_t wCode;
    // The numbers have gaps, such as 10008 and 10009, so they cannot be computed from the position
    // in the table.
    uint16_t nResource;
    bool bWide;
    // Entries that leave this out have the names.
    bool bLacksCipherNames = false;
};

// 192 and 193 are the program's own codes, to which locales such as 0x0804 and 0x0404 are mapped.
inline constexpr ShippedLanguage ShippedLanguages[] = {
    {0x0409, 10000, false},       {0x0413, 10001, false, true}, {0x040C, 10002, false, true},
    {0x0407, 10003, false, true}, {0x0410, 10004, false, true}, {0x0416, 10005, false, true},
    {0x0C0A, 10006, false, true}, {0x0816, 10007, false},       {0x0406, 10010, false},
    {0x040B, 10011, false},       {0x0414, 10012, false},       {0x0411, 10013, true, true},
    {0x0405, 10014, true},        {0x0412, 10015, true, true},  {192, 10016, true},
    {193, 10017, true},           {0x041F, 10018, true},        {0x041E, 10019, true},
    {0x0408, 10020, true},        {0x0418, 10023, true},        {0x0419, 10025, true},
    {0x0401, 10026, true},        {0x040E, 10027, true},        {0x041D, 10028, false},
    {0x0415, 10030, true},        {0x040D, 10031, true},        {0x0403, 10032, false},
    {0x042A, 10033, true},
};

} // namespace dodezo::test
