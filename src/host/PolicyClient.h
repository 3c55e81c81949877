#pragma once

#include "host/PrintManagement.h"
#include "host/Queries.h"
#include "host/Settings.h"
#include "platform/Library.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dodezo {

// The print-management client from the driver's folder, for as long as this object lives: first its object is
// released, then its library. Empty when the client is not installed.
class PolicyClient {
public:
    explicit PolicyClient(CApiSettings& settings);

    [[nodiscard]] bool IsLibraryLoaded() const { return static_cast<bool>(m_library); }
    explicit operator bool() const { return m_pObject != nullptr; }
    QvPolicyMgrDlg* operator->() const { return m_pObject.get(); }

private:
    platform::Library m_library;
    Released<QvPolicyMgrDlg> m_pObject;
};

// The key in which the client keeps its values for a printer, below HKEY_CURRENT_USER. It is created when it is
// missing; where that fails, the caller may take the key of the printer's second name instead, uncreated. The client
// is given the key as PolicyPath, with the root in front as the caller's host operation puts it. Where no key of the
// printer can be named, the client is given an empty path, as when the spooler has no record of the printer, and not
// a key outside the printer's.
struct PolicyKey {
    std::optional<std::u16string> path;
    bool bCreated;
};
PolicyKey CreatePolicyKey(CApiSettings& settings, std::u16string_view printerName,
                          const KeyNameConversions& conversions);

// For a key that could not be created: where the printer's second name differs from the first, the key of the second
// name stands in for it, uncreated, and nothing where that name names no key. Else the first name's key stays.
void TakeSecondPrinterName(CApiSettings& settings, std::u16string_view firstName, const KeyNameConversions& conversions,
                           PolicyKey& key);

// The root, as the caller's host operation puts it, the key and "\PolicyManager"; empty where no key of the printer
// could be named.
using PutRoot = void (CApiSettings::*)(char16_t* pOut, const char16_t* pszRoot);
std::u16string PolicyPath(CApiSettings& settings, PutRoot putRoot, const PolicyKey& key);

} // namespace dodezo
