#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <vector>

namespace dodezo {

#pragma pack(push, 2)
struct RecordHeader {
    uint16_t wKey;
    uint8_t abDetails[12]; // the printer's own
};
#pragma pack(pop)
static_assert(sizeof(RecordHeader) == 14);

struct RecordBlockHeader {
    uint32_t adwDetails[2]; // the printer's own
    uint32_t dwLength;      // of the data that follows
};
static_assert(sizeof(RecordBlockHeader) == 12);

// Data that a printer sends to its device once and then refers to, such as a pattern. CBasePrinter owns it.
class CRecordInPrinter {
public:
    RecordHeader header{};
    Bytes privateData;
    std::vector<Bytes> blocks; // each a RecordBlockHeader and its data

    uint32_t dwHash = 0;
    uint32_t nIndex = 0; // the record's place in the cache, from 1
    uint32_t nSize = 0;
    uint32_t nUseStamp = 0;
    bool bComplete = false;
};

} // namespace dodezo
