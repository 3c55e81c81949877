#pragma once

#include "fuzz/support/Input.h"
#include "fuzz/support/Job.h"

namespace dodezo::fuzz {

// Gives every record that the host hands out, and its other answers, values that follow from the input's next bytes.
void ChooseSettings(Input& input, Job& job);

// Puts texts of the input wherever a text from outside the module can come from.
void ChooseTexts(Input& input, Job& job);

// Overwrites single bytes of the records, until the input is used up.
void EditSettings(Input& input, Job& job);

} // namespace dodezo::fuzz
