#include "module/TurkishLocale.h"

#include <clocale>
#include <cstdlib>

namespace dodezo::test {

// The build generates it, so that none has to be installed.
bool SetTurkishLocale()
{
    setenv("LOCPATH", LOCALE_FOLDER, 1);
    const bool bSet = std::setlocale(LC_ALL, "tr_TR") != nullptr;
    unsetenv("LOCPATH");
    return bSet;
}

} // namespace dodezo::test
