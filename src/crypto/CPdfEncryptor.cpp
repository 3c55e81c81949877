#include "crypto/CPdfEncryptor.h"

#include "base/Table.h"
#include "base/Text.h"
#include "crypto/Arc4.h"
#include "crypto/MD5.h"

#include <algorithm>

namespace dodezo {

CPdfEncryptor::~CPdfEncryptor()
{
    Wipe(m_key.data(), m_key.size());
}

void CPdfEncryptor::SetKey(ByteView key)
{
    if (!key.empty())
        m_key.assign(key.begin(), key.end());
}

CPdfCrypto* CPdfEncryptor::GetCrypto()
{
    return m_crypto.GetModule() || m_crypto.LoadLibrary() ? &m_crypto : nullptr;
}

size_t CPdfEncryptor::GetEncryptedLength(size_t nLength) const
{
    const bool bAes = IsOneOf(m_method, CipherMethod::Aes128, CipherMethod::Aes256);
    return bAes ? AesBlockSize + AesPaddedSize(nLength) : nLength;
}

// Algorithm 1, steps b to d.
Bytes CPdfEncryptor::ObjectKey(uint32_t nObject, uint32_t nGeneration, std::string_view salt) const
{
    const MD5Hash digest = MD5Digest(m_key, BytesOf(nObject).first(3), BytesOf(nGeneration).first(2), AsBytes(salt));
    return {digest.begin(), digest.begin() + std::min(m_key.size() + 5, digest.size())};
}

std::optional<Bytes> CPdfEncryptor::EncryptData(uint32_t nObject, uint32_t nGeneration, ByteView data)
{
    if (nObject == 0 || !IsEnabled())
        return std::nullopt;

    switch (m_method) {
    case CipherMethod::Rc4:
        return Arc4_Cipher(ObjectKey(nObject, nGeneration, ""), data);
    case CipherMethod::Aes128:
        return AES_CBC_Cipher(GetCrypto(), ObjectKey(nObject, nGeneration, "sAlT"), data);
    case CipherMethod::Aes256:
        return AES_CBC_Cipher(GetCrypto(), m_key, data);
    default:
        return std::nullopt;
    }
}

std::string CPdfEncryptor::EncodePassword(std::string_view password)
{
    return HexEncode(Arc4_PresetCipher(AsBytes(password)));
}

} // namespace dodezo
