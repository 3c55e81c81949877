#pragma once

#include "base/Trace.h"

namespace dodezo {

// Runs the body of an operation that the host calls. The host is somebody else's program, so an exception (an
// allocation failure, above all) ends here and becomes the given result.
template <class Result, class Body>
Result CatchAll(Result onException, Body body) noexcept
{
    try {
        return body();
    } catch (...) {
        DebugTrace("DodEZO.dll Caught any exception!\n");
        return onException;
    }
}

} // namespace dodezo
