#pragma once

#include "host/Graphics.h"
#include "pdf/CImage.h"
#include "pdf/CPdfStream.h"
#include "pdf/CResource.h"

#include <array>
#include <cstdint>
#include <optional>

namespace dodezo {

enum class PaintType : uint32_t {
    None = 0,
    Colored = 1,
    Uncolored = 2,
};

// A tiling pattern whose cell is one image. It owns the resource dictionary that names that image.
class CPattern : public CPdfStream {
public:
    using CPdfStream::CPdfStream;

    void SetResourceId(uint32_t nId) { m_nResourceId = nId; }
    [[nodiscard]] uint32_t GetResourceId() const { return m_nResourceId; }

    // With the number 0 the pattern has no resource dictionary.
    void CreateResource(uint32_t nObject);
    [[nodiscard]] uint32_t GetResourceNumber() const;
    void AddImageResource(uint32_t nResourceId, uint32_t nObject);

    void SetMatrix(const std::array<float, 6>& matrix) { m_matrix = matrix; }
    void SetGrayMode(bool bGray) { m_bGrayMode = bGray; }

    // Makes the image the cell. In a coloured pattern, a stencil paints in the given colour.
    void BuildContent(const CImage& image, bool bColored, ColorRef stencilColor);

    void SetPatternType(uint32_t nType) { m_nPatternType = nType; }
    void SetPaintType(PaintType type) { m_paintType = type; }
    void SetTilingType(uint32_t nType) { m_nTilingType = nType; }
    void SetBBox(const std::array<int32_t, 4>& box) { m_box = box; }
    void SetSteps(float fXStep, float fYStep);

    uint32_t WriteObjectInfo() override;
    uint32_t WritePatternResInfo();

private:
    void WriteFillColor(ColorRef color);

    uint32_t m_nPatternType = 0;
    PaintType m_paintType = PaintType::None;
    uint32_t m_nTilingType = 0;
    std::array<int32_t, 4> m_box{};
    float m_fXStep = 0;
    float m_fYStep = 0;
    std::array<float, 6> m_matrix{};
    std::optional<CResource> m_resource;
    uint32_t m_nResourceId = UINT32_MAX;
    bool m_bGrayMode = false;
};

} // namespace dodezo
