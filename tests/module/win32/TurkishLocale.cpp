/*
 * Selects the Turkish locale by the language name that the Windows C runtime understands.
 */
#include "module/TurkishLocale.h"

#include <clocale>

namespace dodezo::test {

bool SetTurkishLocale()
{
    return std::setlocale(LC_ALL, "Turkish") != nullptr;
}

} // namespace dodezo::test
