#pragma once

#include "base/Bytes.h"
#include "crypto/CPdfCrypto.h"

#include <optional>
#include <string>

namespace dodezo {

enum class CipherMethod : uint32_t {
    None = 0,
    Rc4 = 0x101,
    Aes128 = 0x201,
    Aes256 = 0x202,
};

// Encrypts the strings and streams of a document under its file key (ISO 32000-1, 7.6.2). The base of the writer.
class CPdfEncryptor {
public:
    CPdfEncryptor() = default;
    ~CPdfEncryptor();
    CPdfEncryptor(const CPdfEncryptor&) = delete;
    CPdfEncryptor& operator=(const CPdfEncryptor&) = delete;

    // An empty key is ignored.
    void SetKey(ByteView key);
    void SetMethod(CipherMethod method) { m_method = method; }
    [[nodiscard]] bool IsEnabled() const { return !m_key.empty(); }

    // The system's cryptography, which is loaded by the first call; null when there is none.
    CPdfCrypto* GetCrypto();

    // The length of what EncryptData makes of that many bytes.
    [[nodiscard]] size_t GetEncryptedLength(size_t nLength) const;

    // Nothing for object 0, without a key or a method, and when the cipher fails.
    std::optional<Bytes> EncryptData(uint32_t nObject, uint32_t nGeneration, ByteView data);

    // The open password as the job header carries it to the device; empty for an empty one.
    static std::string EncodePassword(std::string_view password);

private:
    [[nodiscard]] Bytes ObjectKey(uint32_t nObject, uint32_t nGeneration, std::string_view salt) const;

    Bytes m_key;
    CipherMethod m_method = CipherMethod::None;
    CPdfCrypto m_crypto;
};

} // namespace dodezo
