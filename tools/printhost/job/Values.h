#pragma once

#include "printhost/core/Drawing.h"
#include "printhost/job/Node.h"

#include <vector>

// The values that the calls of a job file are made of.

namespace printhost {

ColorRef ReadColor(const Node& node);
Point ReadPoint(const Node& node);
Area ReadArea(const Node& node);
std::vector<Point> ReadPoints(const Node& node);
std::vector<Rect> ReadRects(const Node& node);
Path ReadPath(const Node& node);
Clip ReadClip(const Node& node);
Pen ReadPen(const Node& node);

// The "color" of an object, which is black unless it is given.
ColorRef ColorOf(const Node& object);

} // namespace printhost
