#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What each target defines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize);

namespace dodezo::fuzz {

// Ends the program like a crash unless the property holds, showing the start of the text where it was found broken.
void Require(bool bHolds, std::string_view property, std::string_view where = {});

} // namespace dodezo::fuzz
