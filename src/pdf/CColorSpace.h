#pragma once

#include "host/Graphics.h"
#include "pdf/CPdfObject.h"

#include <cstdint>
#include <string_view>

namespace dodezo {

enum class ColorSpace {
    Unknown,
    DeviceGray,
    DeviceRGB,
    DeviceCMYK,
    CalGray,
    CalRGB,
    Lab,
    ICCBased,
    Indexed,
    Pattern,
    Separation,
    DeviceN,
};

std::string_view NameOf(ColorSpace space);

// A colour as the operands of the colour operators, each from 0 to 1.
struct ColorLevels {
    float red;
    float green;
    float blue;

    static ColorLevels Of(ColorRef color);
    [[nodiscard]] float Gray() const;
};

// The colour space through which a page's uncoloured patterns are painted.
class CColorSpace : public CPdfObject {
public:
    using CPdfObject::CPdfObject;

    void SetResourceId(uint32_t nId) { m_nResourceId = nId; }
    [[nodiscard]] uint32_t GetResourceId() const { return m_nResourceId; }

    uint32_t WriteObjectInfo() override;

private:
    uint32_t m_nResourceId = 1;
};

} // namespace dodezo
