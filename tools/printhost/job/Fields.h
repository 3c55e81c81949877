#pragma once

#include "printhost/core/Settings.h"
#include "printhost/job/Node.h"

#include <span>

namespace printhost {

// An entry of "fields": a raw write into one of the host's records, which must outlive it.
class FieldWrite {
public:
    FieldWrite(const Node& entry, Settings& settings);

    void Apply() const;
    [[nodiscard]] bool GoesInto(const void* pRecord) const { return m_record.data() == pRecord; }

private:
    std::span<uint8_t> m_record;
    size_t m_nOffset;
    Bytes m_data;
    bool m_bMerge = false; // ORed into what is there
};

} // namespace printhost
