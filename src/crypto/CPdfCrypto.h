#pragma once

#include "base/Bytes.h"
#include "platform/Cryptography.h"

#include <memory>
#include <optional>

// AES, SHA-2 and random bytes, all of them the system's. A function that fails traces why and gives nothing.

namespace dodezo {

using platform::ShaAlgorithm;

// Holds the system's cryptography library while it is loaded.
class CPdfCrypto {
public:
    bool LoadLibrary();
    void FreeLibrary() { m_pModule.reset(); }

    // Null when it is not loaded.
    [[nodiscard]] platform::CryptoProvider* GetModule() const { return m_pModule.get(); }

private:
    std::unique_ptr<platform::CryptoProvider> m_pModule;
};

constexpr size_t AesBlockSize = 16;

// Padding adds one byte at least and a whole block at most (PKCS #7).
constexpr size_t AesPaddedSize(size_t nLength)
{
    return (nLength / AesBlockSize + 1) * AesBlockSize;
}

// A fresh random vector, followed by the padded data in CBC mode. Keys have 16 or 32 bytes.
std::optional<Bytes> AES_CBC_Cipher(CPdfCrypto* pCrypto, ByteView key, ByteView data);

// CBC mode from a vector of zeros, and ECB mode. These pad only data that does not fill its last block.
std::optional<Bytes> AES_CBC_Cipher2(CPdfCrypto* pCrypto, ByteView key, ByteView data);
std::optional<Bytes> AES_ECB_Cipher(CPdfCrypto* pCrypto, ByteView key, ByteView data);

// Refuses empty data.
std::optional<Bytes> SHA(CPdfCrypto* pCrypto, ShaAlgorithm algorithm, ByteView data);

std::optional<Bytes> RandomBytes(CPdfCrypto* pCrypto, size_t nCount);

} // namespace dodezo
