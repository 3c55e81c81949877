#pragma once

#include "host/PrintManagement.h"
#include "host/Settings.h"
#include "platform/Library.h"

#include <memory>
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

// Where the client keeps its values for a printer. The printer's key is created; when that fails, the path names the
// key of the printer's second name instead.
struct PolicyKey {
    std::u16string path;
    bool bCreated;
};
PolicyKey MakePolicyKey(CApiSettings& settings, std::u16string_view printerName);

} // namespace dodezo
