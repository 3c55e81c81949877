#include "platform/posix/Paths.h"
#include "support/TestMachine.h"

#include <cstdlib>

namespace dodezo::test {

using namespace platform;

// A machine may live inside another's (a test's own beside its fixture's), so the root goes back to the one that this
// registry replaced, not to none: else the outer machine would go on in the user's own registry.
TestRegistry::TestRegistry()
{
    if (const char* pszRoot = std::getenv("DODEZO_ROOT"))
        m_replacedRoot = pszRoot;
    setenv("DODEZO_ROOT", m_folder.Path().c_str(), 1);
}

TestRegistry::~TestRegistry()
{
    if (m_replacedRoot)
        setenv("DODEZO_ROOT", m_replacedRoot->c_str(), 1);
    else
        unsetenv("DODEZO_ROOT");
}

void TestRegistry::Set(Hive hive, const std::u16string& path, const std::u16string& name, const Bytes& value)
{
    WriteWholeFile(ValueFile(KeyFolder(Hive::CurrentUser, RealPath(hive, path)), name), AsText(value));
}

} // namespace dodezo::test
