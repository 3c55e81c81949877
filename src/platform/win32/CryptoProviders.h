#pragma once

#include "platform/Cryptography.h"

#include <memory>

namespace dodezo::platform {

// Null when BCrypt.dll, or one of its entry points, is missing.
std::unique_ptr<CryptoProvider> OpenCng();

std::unique_ptr<CryptoProvider> OpenCryptoApi();

} // namespace dodezo::platform
