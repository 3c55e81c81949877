#pragma once

#include "host/PrintManagement.h"
#include "support/TestFiles.h"
#include "support/TestHost.h"

#include <map>
#include <string>
#include <vector>

namespace dodezo::test {

// While it lives, the print-management client is installed in the driver's folder: the module really loads
// "ZRPC60_EN.dll", whose GetClass hands out this object. TestLoader::nLoaded counts only the module's own loads.
// The folder is the test programs' own, or one of the test's, ending in a separator, into which the client is copied.
class TestPolicyClient final : public QvPolicyMgrDlg {
public:
    explicit TestPolicyClient(printhost::Settings& settings, const std::u16string& folder = TestProgramFolder());
    ~TestPolicyClient();
    TestPolicyClient(const TestPolicyClient&) = delete;
    TestPolicyClient& operator=(const TestPolicyClient&) = delete;

    bool bHasObject = true;
    std::map<PolicyValue, Bytes> values; // what GetValue finds; texts are made with WideValue
    bool bDialogAnswer = true;
    uint32_t dwResult = 0;

    // As "GetClass(ZRPC60_EN.dll)", "SetValue(18, 1)", "GetValue(19, 260)" and "Release(1)". The owner of a dialog is
    // left out.
    std::vector<std::string> calls;

    void* Release(uint32_t dwFlags) override;
    bool GetValue(PolicyValue id, void* pBuffer, uint32_t* pSize) override;
    bool SetValue(PolicyValue id, const void* pValue) override;
    bool ShowDialog(platform::WindowHandle, const char16_t* pszUserId, const char16_t* pszUserInfo,
                    const char16_t* pszUserName, const char16_t* pszPassword, const char16_t* pszRegistryPath,
                    uint8_t bOption, uint32_t dwReserved1, uint32_t dwReserved2) override;
    bool ShowDialogEx(platform::WindowHandle, const char16_t* pszUserId, const char16_t* pszUserInfo,
                      const char16_t* pszRegistryPath, uint8_t bOption, uint32_t dwReserved1,
                      uint32_t dwReserved2) override;
    bool GetResult(uint32_t dwKind, uint32_t* pResult, uint32_t dwReserved) override;
    void Close() override;

private:
    void SetFactory(PolicyClientFactory* pFactory) const;

    platform::ModuleHandle m_hLibrary;
};

} // namespace dodezo::test
