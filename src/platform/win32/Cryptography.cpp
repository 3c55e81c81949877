#include "platform/Cryptography.h"

#include "platform/System.h"
#include "platform/win32/CryptoProviders.h"

namespace dodezo::platform {

std::unique_ptr<CryptoProvider> Cryptography::Open()
{
    const SystemVersion version = System::Get().Version();
    if (version.IsAtLeast(6))
        return OpenCng();
    return version.IsAtLeast(5, 1) ? OpenCryptoApi() : nullptr;
}

} // namespace dodezo::platform
