#pragma once

#include "host/JobRecords.h"

#include <string>

// What a job that stays in the device carries, in PJL and in Dictaline alike.
namespace dodezo {

// The local time, with a blank in front.
std::string StorageDateText();

// The place of the job's barcode on the current page.
uint32_t BarcodePosition(const JobRecords& job);

} // namespace dodezo
