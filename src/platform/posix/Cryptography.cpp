/*
 * Puts random numbers, AES encryption and SHA digests behind CryptoProvider by means of libcrypto.
 * The provider keeps no key or context between calls, so each operation stands alone. A failure
 * comes back as a CryptoError, success as an empty value.
 */
#include "platform/Cryptography.h"

#include <algorithm>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace dodezo::platform {
namespace {

CryptoError LastError()
{
    // ERR_get_error also takes the entry off the thread's queue, so asking twice gives different
    // codes.
    return {"Error --- libcrypto returned error (%x)", static_cast<uint32_t>(ERR_get_error())};
}

const EVP_CIPHER* CipherFor(const AesRequest& request)
{
    // The key has to be 16 or 32 bytes long: whatever is not 16 counts as 32, and EVP reads that
    // many.
    const bool bShortKey = request.key.size() == 16;
    if (request.mode == AesMode::Cbc)
        return bShortKey ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
    return bShortKey ? EVP_aes_128_ecb() : EVP_aes_256_ecb();
}

const EVP_MD* DigestFor(ShaAlgorithm algorithm)
{
    if (algorithm == ShaAlgorithm::Sha256)
        return EVP_sha256();
    return algorithm == ShaAlgorithm::Sha384 ? EVP_sha384() : EVP_sha512();
}

class LibCrypto final : public CryptoProvider {
public:
    Failure Random(std::span<uint8_t> buffer) override
    {
        if (RAND_bytes_ex(nullptr, buffer.data(), buffer.size(), 0) != 1)
            return LastError();
        return std::nullopt;
    }

    Failure Encrypt(const AesRequest& request) override
    {
        static constexpr uint8_t ZeroVector[16] = {};
        constexpr size_t LargestSlice = size_t{1} << 30; // lengths are of type int

        const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> pContext(EVP_CIPHER_CTX_new(),
                                                                                       EVP_CIPHER_CTX_free);
        const uint8_t* pVector = request.vector.empty() ? ZeroVector : request.vector.data();
        if (!pContext || !EVP_EncryptInit_ex(pContext.get(), CipherFor(request), nullptr, request.key.data(), pVector))
            return LastError();

        // The data is encrypted in place and without padding, since no final call follows; the
        // context carries the CBC chain from slice to slice. Only whole blocks will do: of 20
        // bytes just 16 come out, nDone differs from nSlice, and the call fails with the first
        // block already overwritten.
        for (std::span<uint8_t> rest = request.blocks; !rest.empty();) {
            const auto nSlice = static_cast<int>(std::min(rest.size(), LargestSlice));
            int nDone = 0;
            if (!EVP_EncryptUpdate(pContext.get(), rest.data(), &nDone, rest.data(), nSlice) || nDone != nSlice)
                return LastError();
            rest = rest.subspan(nSlice);
        }
        return std::nullopt;
    }

    Failure Hash(ShaAlgorithm algorithm, std::span<const uint8_t> data, std::span<uint8_t> digest,
                 Remark* /*pRemark*/) override
    {
        // The caller provides room for the whole digest: 32, 48 or 64 bytes, depending on the
        // algorithm.
        if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, DigestFor(algorithm), nullptr))
            return LastError();
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<CryptoProvider> Cryptography::Open()
{
    return std::make_unique<LibCrypto>();
}

} // namespace dodezo::platform
