#pragma once

#include "module/FaultPlan.h"

#include <cstddef>

namespace dodezo::test {

// While it lives, operator new fails as the plan says.
class FaultyMemory {
public:
    explicit FaultyMemory(FaultPlan& plan);
    ~FaultyMemory();
    FaultyMemory(const FaultyMemory&) = delete;
    FaultyMemory& operator=(const FaultyMemory&) = delete;

    // Of the whole program, at any time.
    static ptrdiff_t BlocksInUse();
};

} // namespace dodezo::test
