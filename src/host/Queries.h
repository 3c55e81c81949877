#pragma once

#include "base/Bytes.h"
#include "host/PdlHost.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The host's buffer-and-size calls, as functions that return values.

namespace dodezo {

class JobRecords;

// Empty for a value that is missing.
Bytes ReadUserValue(CApiSettings& settings, const char* pszName);
Bytes ReadSharedValue(CApiSettings& settings, const char* pszName);
Bytes ReadHostValue(CApiSettings& settings, const char16_t* pszName);

// A record from stored bytes: what is missing reads as zeros, and what is too much is ignored.
template <class Record>
Record StoredRecord(ByteView data)
{
    auto record = Record();
    std::copy_n(data.begin(), std::min(data.size(), sizeof record), reinterpret_cast<uint8_t*>(&record));
    return record;
}

std::u16string LoadHostString(CApiSettings& settings, uint32_t nId, uint32_t nMostUnits);

// The fixed language of the settings, else the host's.
uint32_t UILanguage(CApiSettings& settings);

// When the job was submitted, in local time; now for a job that the spooler has no record of, and nothing for a record
// whose time does not exist.
std::optional<platform::DateTime> SubmissionTime(CApiPDLHost& host);

// The names in the spooler's record of the printer; nothing when the host has no such record.
struct PrinterNames {
    std::u16string server;
    std::u16string printer;
    std::u16string port;
};
std::optional<PrinterNames> GetPrinterNames(CApiSettings& settings);

// The host's conversions between UTF-16 and its code page. Each call goes to the host operation of its name, because
// the driver core answers each of them in its own way. The N forms are told that their buffers hold MaxPath units; the
// others take no size, so their input is cut to MaxPath - 1 units first, and their buffers hold all that such an input
// can become. A host may cut a text that does not fit, or give nothing for it.
std::string ToMultiByteStringN(CApiSettings& settings, std::u16string_view text);
std::u16string ToWideStringN(CApiSettings& settings, std::string_view text);
std::string ToMultiByteString(CApiSettings& settings, std::u16string_view text);
std::u16string ToWideString(CApiSettings& settings, std::string_view text);

// How a printer's name goes to the host's code page, where the host prepares it as a key name, and back again. Each
// caller names the conversions that it is to use.
struct KeyNameConversions {
    std::function<std::string(std::u16string_view)> narrow;
    std::function<std::u16string(std::string_view)> widen;

    static KeyNameConversions Bounded(CApiSettings& settings); // ToMultiByteStringN and ToWideStringN
    static KeyNameConversions Whole(CApiSettings& settings);   // ToMultiByteString and ToWideString
};

// The driver's key below HKEY_CURRENT_USER, and below that the key of one printer. The user interface writes a
// printer's values under the key that this rule names, so no step may name it otherwise: the name in the host's code
// page, prepared by the host, each backslash byte a comma, the path in a buffer of MaxPath bytes, cut where a character
// starts. Nothing when the host's conversions give no key below the driver's, as for a name that does not fit them.
inline constexpr char16_t UserKey[] = u"SOFTWARE\\Varanda Lume";
inline constexpr char UserKeyA[] = "SOFTWARE\\Varanda Lume";
std::optional<std::u16string> PrinterKeyPath(CApiSettings& settings, std::u16string_view printerName,
                                             const KeyNameConversions& conversions);

// A value of HKEY_LOCAL_MACHINE, read through the host; nothing when it is missing or longer than allowed.
std::optional<Bytes> ReadMachineValue(CApiPDLHost& host, const char* pszKey, const char* pszName, uint32_t nMostBytes);

// A switch of the installed model; one that is not stored counts as on.
inline constexpr char ModelSwitchKey[] = "SOFTWARE\\Varanda Lume\\Shared Files";
bool IsModelSwitchOn(CApiPDLHost& host, const char* pszName);

// Whether the device takes commands in Dictaline, its own command language.
bool TakesDictaline(const JobRecords& job);

// The host's plug-ins, of which some may be null. A lone entry does not count.
std::span<const PluginEntry> Plugins(CApiPDLHost& host);
CApiPlugin* FindPlugin(CApiPDLHost& host, PluginCapability capability);

} // namespace dodezo
