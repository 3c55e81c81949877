#pragma once

#include "pdf/CPdfObject.h"

#include <array>
#include <cstdint>

namespace dodezo {

// A request for transparency. The alphas are in thousandths.
struct TransparencyRecord {
    uint32_t reserved[4]{};
    uint32_t dwFillAlpha = 0;
    uint32_t dwStrokeAlpha = 0;
};

// A graphics-state parameter dictionary that sets the two alphas.
class CExtGState : public CPdfObject {
public:
    using Key = std::array<uint8_t, 16>;
    using CPdfObject::CPdfObject;

    void SetResourceId(uint32_t nId) { m_nResourceId = nId; }
    [[nodiscard]] uint32_t GetResourceId() const { return m_nResourceId; }
    void SetStateKey(const Key& key) { m_key = key; }
    [[nodiscard]] const Key& GetStateKey() const { return m_key; }
    void SetAlpha(const TransparencyRecord& record);

    uint32_t WriteObjectInfo() override;

private:
    uint32_t m_dwFillAlpha = 1;
    uint32_t m_dwStrokeAlpha = 1;
    uint32_t m_nResourceId = UINT32_MAX;
    Key m_key{};
};

} // namespace dodezo
