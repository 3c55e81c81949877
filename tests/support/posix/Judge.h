#pragma once

#include <string>
#include <vector>

namespace dodezo::test {

struct Verdict {
    int nStatus = -1;
    std::string output;
    std::string errors;
};

// Runs one of the independent tools that judge our output. A tool that is missing fails the test.
Verdict Judge(const std::vector<std::string>& command);

} // namespace dodezo::test
