#include "platform/Canvas.h"

namespace dodezo::platform {

// A bitmap handle belongs to GDI, for which Linux has no counterpart.
std::unique_ptr<Canvas> Painter::OpenCanvas(BitmapHandle /*hBitmap*/)
{
    return nullptr;
}

} // namespace dodezo::platform
