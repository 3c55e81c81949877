#pragma once

#include "host/JobRecords.h"

#include <cstdint>
#include <optional>

// The devices' own numbers for paper sizes and sources. Dictaline sends them as they are, and PCL XL adds 100. Only the
// numbers that both languages know are here.

namespace dodezo {

// Values of dmDefaultSource. Those from 257 on are the host's codes for optional feeders, and have no names.
namespace Source {
constexpr uint32_t Upper = 1;
constexpr uint32_t Lower = 2;
constexpr uint32_t Middle = 3;
constexpr uint32_t Manual = 4;
constexpr uint32_t Envelope = 5;
constexpr uint32_t Automatic = 7;
constexpr uint32_t LargeCapacity = 11;
constexpr uint32_t Cassette = 14;
constexpr uint32_t ByForm = 15;
} // namespace Source

namespace SizeNumber {
constexpr uint16_t A4 = 8;
constexpr uint16_t Custom = 19;
} // namespace SizeNumber

namespace SourceNumber {
constexpr uint32_t ManualFeed = 0;
constexpr uint32_t EnvelopeFeeder = 99;
} // namespace SourceNumber

// The job's paper code, or A3 where the layout puts pages on a sheet of another size.
uint16_t SheetPaperCode(const JobRecords& job, uint16_t wWithoutRecord = Paper::Unlisted);

// The envelopes that only the models from code 51 on know by name.
bool IsJapaneseEnvelope(uint16_t wPaperCode);

// The host's forms that no model has a number for.
bool IsUnnumberedForm(uint16_t wPaperCode);

bool IsSentAsCustomSize(uint16_t wPaperCode, bool bModelCode51Series);

// Whether the device could print on this paper, but print management keeps the user to A4.
bool IsForcedToA4(const JobRecords& job, uint16_t wPaperCode);

uint16_t PaperSizeNumber(const JobRecords& job, uint16_t wPaperCode, bool bModelCode51Series);

std::optional<uint32_t> PaperSourceNumber(const MdBase& model, uint32_t nSource);

// The source of the inserts, or else that of the interleaves or the covers; 0 when the job has neither.
uint32_t SpecialSheetSource(const MainPrivateData& main, SourceBits coverSource, bool bForInserts);

// The host's own translation of a source, which goes before the tables.
enum class SourceLookUp : uint32_t {
    PclXl = 0,
    NotInDictaline = 2, // only its presence counts
    Dictaline = 4,
};
std::optional<uint32_t> LookUpSource(CApiSettings& settings, SourceLookUp kind, uint32_t nSource);

} // namespace dodezo
