#include "pdf/CColorSpace.h"

namespace dodezo {
namespace {

constexpr std::string_view ColorSpaceNames[] = {
    "Unknown", "DeviceGray", "DeviceRGB", "DeviceCMYK", "CalGray",    "CalRGB",
    "Lab",     "ICCBased",   "Indexed",   "Pattern",    "Separation", "DeviceN",
};

float Level(uint8_t component)
{
    return static_cast<float>(component / 255.0);
}

} // namespace

std::string_view NameOf(ColorSpace space)
{
    return ColorSpaceNames[static_cast<size_t>(space)];
}

ColorLevels ColorLevels::Of(ColorRef color)
{
    return {Level(RedOf(color)), Level(GreenOf(color)), Level(BlueOf(color))};
}

// As a float, the sum for white is exactly 1.
float ColorLevels::Gray() const
{
    return static_cast<float>(0.3 * red + 0.59 * green + 0.11 * blue);
}

uint32_t CColorSpace::WriteObjectInfo()
{
    if (!HasWriter("CColorSpace"))
        return 0;
    return SetFileOffset(Writer().Write(GetObjectNumber(), " 0 obj\n[/Pattern/DeviceRGB]\nendobj\n"));
}

} // namespace dodezo
