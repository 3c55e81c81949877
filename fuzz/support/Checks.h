#pragma once

#include <functional>
#include <string_view>

// The properties of the module's output. Each check ends the program when it finds one broken.

namespace dodezo::fuzz {

// The cross-reference table, of either form, lists exactly the file's objects at their places, no reference dangles,
// and the page tree holds every page. Unless the document is encrypted, its images have all their samples, and the
// content of its pages and patterns passes CheckContent.
void CheckDocument(std::string_view file);

// Operators are known, have their operands and stand where they may: q and Q, BT and ET are balanced, every path is
// ended, every resource that is named exists, text has a font and a pattern its colour space.
using ResourceTest = std::function<bool(std::string_view category, std::string_view name)>;
void CheckContent(std::string_view content, const ResourceTest& hasResource);

// Every PJL line and Dictaline command is well formed.
//
// That is enough to find a text that adds lines or commands: one that can get out of its value can also do so without
// going on to spell a proper command, and the fuzzer comes upon that far sooner.
void CheckCommands(std::string_view stream);

// Any number of documents, each between its header and its footer.
void CheckPrintedJob(std::string_view stream);

} // namespace dodezo::fuzz
