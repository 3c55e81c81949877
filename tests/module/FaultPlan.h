#pragma once

#include <climits>

namespace dodezo::test {

// Says which of a series of calls fail.
struct FaultPlan {
    int nFirstFault = INT_MAX; // counted from 0
    bool bLasting = false;     // every later call fails too
    int nCalls = 0;

    bool NextFails()
    {
        const int nCall = nCalls++;
        return bLasting ? nCall >= nFirstFault : nCall == nFirstFault;
    }

    [[nodiscard]] bool HasStruck() const { return nCalls > nFirstFault; }
};

} // namespace dodezo::test
