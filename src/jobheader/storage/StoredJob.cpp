#include "jobheader/storage/StoredJob.h"

#include "base/Format.h"
#include "platform/Clock.h"

namespace dodezo {

std::string StorageDateText()
{
    const platform::DateTime now = platform::Clock::Get().LocalTime();
    return Format(" %02d/%02d/%4d %02d:%02d", now.wMonth, now.wDay, now.wYear, now.wHour, now.wMinute);
}

// There are eight positions round the sheet, so a quarter turn moves the barcode on by two.
uint32_t BarcodePosition(const JobRecords& job)
{
    constexpr uint32_t AlternatePositions = 128;
    const BarcodeBits barcode = job.main.dwBarcode;
    const uint32_t nPosition = job.IsLandscape() ? (barcode.nPosition + 2) % 8 : barcode.nPosition;
    return barcode.bAlternatePosition ? AlternatePositions + nPosition : nPosition;
}

} // namespace dodezo
