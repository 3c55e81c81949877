#pragma once

namespace dodezo::test {

// Makes the system's Turkish locale the C library's; false when there is none. It has a decimal comma, and its capital
// of "i" is not "I".
bool SetTurkishLocale();

} // namespace dodezo::test
