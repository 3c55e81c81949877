#include "host/MdBase.h"

#include <cstddef>
#include <cstring>

namespace dodezo {
namespace {

// What CapBits packed. The words are not aligned, so they are copied.
struct Place {
    explicit Place(uint32_t bits)
        : nOffset(offsetof(MdBase, dwModelCaps1) + (bits >> 16) * sizeof(uint32_t)),
          nShift(bits >> 8 & 0xFF),
          mask(((1U << (bits & 0xFF)) - 1) << nShift)
    {
    }

    [[nodiscard]] uint32_t Word(const MdBase& model) const
    {
        uint32_t word = 0;
        std::memcpy(&word, reinterpret_cast<const char*>(&model) + nOffset, sizeof word);
        return word;
    }

    size_t nOffset;
    uint32_t nShift;
    uint32_t mask;
};

} // namespace

bool MdBase::Has(ModelCap cap) const
{
    return Get(static_cast<ModelField>(cap)) != 0;
}

uint32_t MdBase::Get(ModelField field) const
{
    const Place place(static_cast<uint32_t>(field));
    return (place.Word(*this) & place.mask) >> place.nShift;
}

void MdBase::Set(ModelCap cap, bool bOn)
{
    Set(static_cast<ModelField>(cap), bOn);
}

void MdBase::Set(ModelField field, uint32_t value)
{
    const Place place(static_cast<uint32_t>(field));
    const uint32_t word = (place.Word(*this) & ~place.mask) | (value << place.nShift & place.mask);
    std::memcpy(reinterpret_cast<char*>(this) + place.nOffset, &word, sizeof word);
}

uint32_t MdBase::ModelCode() const
{
    return Has(ModelCap::WideModelCode) ? wModelCode : Get(ModelField::ShortModelCode);
}

} // namespace dodezo
