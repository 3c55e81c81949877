#pragma once

#include "host/DrawingRecords.h"
#include "printhost/job/Node.h"
#include "printhost/job/Resources.h"

#include <variant>

namespace printhost {

// A drawing call, as the record that the module gets.
using Call = std::variant<TextRecord, LineRecord, RectRecord, FillRecord, StrokeRecord, StrokeAndFillRecord,
                          StretchRecord, BlitRecord>;

// The objects that the record points to are left with the resources.
Call ReadCall(const Node& call, Resources& resources);

} // namespace printhost
