#include "platform/posix/Paths.h"
#include "support/TestMachine.h"

#include <cstdlib>

namespace dodezo::test {

using namespace platform;

TestRegistry::TestRegistry()
{
    setenv("DODEZO_ROOT", m_folder.Path().c_str(), 1);
}

TestRegistry::~TestRegistry()
{
    unsetenv("DODEZO_ROOT");
}

void TestRegistry::Set(Hive hive, const std::u16string& path, const std::u16string& name, const Bytes& value)
{
    WriteWholeFile(ValueFile(KeyFolder(Hive::CurrentUser, RealPath(hive, path)), name), AsText(value));
}

} // namespace dodezo::test
