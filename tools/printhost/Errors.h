#pragma once

#include <stdexcept>
#include <string>

namespace printhost {

enum class ExitStatus {
    Done = 0,
    Failed = 1,
    BadInput = 2,
};

// Ends the program. The message names the file that it is about.
class FatalError : public std::runtime_error {
public:
    FatalError(ExitStatus exitStatus, const std::string& message) : runtime_error(message), status(exitStatus) {}

    ExitStatus status;
};

// What is wrong with a file's content. Whoever catches it knows which file that is.
class BadFile : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace printhost
