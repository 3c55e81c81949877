/*
 * Puts a test's object behind the real GetClass export of a loaded library. The constructor copies
 * the library where needed, loads it, points the settings at its folder and registers a factory;
 * the destructor takes the factory back and unloads. In between, the module's calls arrive at the
 * methods here, which log themselves in calls and answer from the fields the test has set. The
 * factory is a plain function and finds the object through one global, so only one client may live
 * at a time.
 */
#include "support/TestPolicyClient.h"

#include "base/Format.h"
#include "platform/Library.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace dodezo::test {
namespace {

using platform::Loader;

constexpr char16_t FileName[] = u"ZRPC60_EN.dll";

TestPolicyClient* g_pInstalled = nullptr;

std::u16string InstalledIn(const std::u16string& folder)
{
    const std::u16string ours = TestProgramFolder() + FileName;
    if (folder == TestProgramFolder())
        return ours;
    std::filesystem::create_directories(folder);
    // Without this option the copy fails in a folder that an earlier client has already used.
    std::filesystem::copy_file(ours, folder + FileName, std::filesystem::copy_options::overwrite_existing);
    return folder + FileName;
}

QvPolicyMgrDlg* HandOutClient(const char16_t* pszModuleName)
{
    // Logged before the answer is chosen, so a request that gets no object shows up too.
    g_pInstalled->calls.push_back(Format("GetClass(%s)", pszModuleName));
    return g_pInstalled->bHasObject ? g_pInstalled : nullptr;
}

} // namespace

// The library stays loaded meanwhile, or it would forget its factory. This goes past a TestLoader.
TestPolicyClient::TestPolicyClient(printhost::Settings& settings, const std::u16string& folder)
    : m_hLibrary(Loader::Get().Loader::Load(InstalledIn(folder)))
{
    if (!m_hLibrary)
        throw std::runtime_error("the stand-in for the print-management client is missing");
    settings.driverDirectory = folder;
    // Set before the factory is registered, because HandOutClient uses it unchecked.
    g_pInstalled = this;
    SetFactory(HandOutClient);
}

TestPolicyClient::~TestPolicyClient()
{
    // Must come before the unloading, as SetFactory looks up an export of the library.
    SetFactory(nullptr);
    g_pInstalled = nullptr;
    Loader::Get().Loader::Unload(m_hLibrary);
}

void TestPolicyClient::SetFactory(PolicyClientFactory* pFactory) const
{
    reinterpret_cast<void (*)(PolicyClientFactory*)>(Loader::Get().Loader::Find(m_hLibrary, "SetFactory"))(pFactory);
}

void* TestPolicyClient::Release(uint32_t dwFlags)
{
    calls.push_back(Format("Release(%u)", dwFlags));
    // The test owns the object, so nothing is freed, whatever the flags.
    return this;
}

bool TestPolicyClient::GetValue(PolicyValue id, void* pBuffer, uint32_t* pSize)
{
    // Logs the capacity the caller gave, before the size is overwritten below.
    calls.push_back(Format("GetValue(%u, %u)", id, *pSize));
    // An id the test has not set gets an empty entry here, and the call then returns false.
    const Bytes& value = values[id];
    // With 300 bytes stored and a capacity of 260, 260 are copied, the size becomes 300 and the
    // result is true.
    std::copy_n(value.begin(), std::min<size_t>(value.size(), *pSize), static_cast<uint8_t*>(pBuffer));
    *pSize = static_cast<uint32_t>(value.size());
    return !value.empty();
}

bool TestPolicyClient::SetValue(PolicyValue id, const void* pValue)
{
    // The path is logged as text; of any other value only the first byte is read.
    calls.push_back(id == PolicyValue::RegistryPath
                        ? Format("SetValue(%u, %s)", id, static_cast<const char16_t*>(pValue))
                        : Format("SetValue(%u, %u)", id, *static_cast<const uint8_t*>(pValue)));
    return true;
}

bool TestPolicyClient::ShowDialog(platform::WindowHandle, const char16_t* pszUserId, const char16_t* pszUserInfo,
                                  const char16_t* pszUserName, const char16_t* pszPassword,
                                  const char16_t* pszRegistryPath, uint8_t bOption, uint32_t dwReserved1,
                                  uint32_t dwReserved2)
{
    calls.push_back(Format("ShowDialog(%s, %s, %s, %s, %s, %u, %u, %u)", pszUserId, pszUserInfo, pszUserName,
                           pszPassword, pszRegistryPath, bOption, dwReserved1, dwReserved2));
    return bDialogAnswer;
}

bool TestPolicyClient::ShowDialogEx(platform::WindowHandle, const char16_t* pszUserId, const char16_t* pszUserInfo,
                                    const char16_t* pszRegistryPath, uint8_t bOption, uint32_t dwReserved1,
                                    uint32_t dwReserved2)
{
    calls.push_back(Format("ShowDialogEx(%s, %s, %s, %u, %u, %u)", pszUserId, pszUserInfo, pszRegistryPath, bOption,
                           dwReserved1, dwReserved2));
    return bDialogAnswer;
}

bool TestPolicyClient::GetResult(uint32_t dwKind, uint32_t* pResult, uint32_t dwReserved)
{
    calls.push_back(Format("GetResult(%u, %u)", dwKind, dwReserved));
    *pResult = dwResult;
    return true;
}

void TestPolicyClient::Close()
{
    calls.emplace_back("Close()");
}

} // namespace dodezo::test
