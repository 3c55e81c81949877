/*
 * Sets values in a scratch key under the current user's and deletes that key with all its subkeys
 * at the end.
 */
#include "support/TestMachine.h"

#include "platform/win32/Win32.h"

namespace dodezo::test {

using namespace platform;

TestRegistry::TestRegistry() = default;

TestRegistry::~TestRegistry()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, Native(u"Software\\" + m_folder.Path().filename().u16string()));
}

void TestRegistry::Set(Hive hive, const std::u16string& path, const std::u16string& name, const Bytes& value)
{
    // Creates the key first if it is absent.
    RegSetKeyValueW(HKEY_CURRENT_USER, Native(RealPath(hive, path)), Native(name), REG_BINARY, value.data(),
                    static_cast<DWORD>(value.size()));
}

} // namespace dodezo::test
