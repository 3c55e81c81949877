/*
 * Writes a broken property and at most the first 200 characters of its text to standard error,
 * then aborts.
 */
#include "fuzz/support/Target.h"

#include <cstdlib>
#include <iostream>

namespace dodezo::fuzz {

void Require(bool bHolds, std::string_view property, std::string_view where)
{
    constexpr size_t MostShown = 200;
    if (bHolds)
        return;
    std::cerr << "Broken: " << property << "\nAt: " << where.substr(0, MostShown) << std::endl;
    std::abort();
}

} // namespace dodezo::fuzz
