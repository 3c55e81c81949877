#pragma once

#include "fuzz/support/Input.h"
#include "support/TestHost.h"

#include <optional>

// Drawing objects and values as the input chooses them. They keep the host's side of the contract: whatever an object
// hands out is as large as it says.

namespace dodezo::fuzz {

Point ReadPoint(Input& input);
Rect ReadRect(Input& input);
Area ReadArea(Input& input);
ColorRef ReadColor(Input& input);
Rop3 ReadRop(Input& input);

// A large picture has no pixels, and one of an impossible size has only a few.
test::Picture ReadPicture(Input& input);

test::Brush ReadBrush(Input& input);
test::Pen ReadPen(Input& input);
test::Path ReadPath(Input& input);
std::optional<test::Clip> ReadClip(Input& input);

// Up to that many elements.
template <class Reader>
auto ReadSome(Input& input, size_t nMost, Reader read)
{
    std::vector<decltype(read(input))> elements(input.Below(nMost + 1));
    for (auto& element : elements)
        element = read(input);
    return elements;
}

} // namespace dodezo::fuzz
