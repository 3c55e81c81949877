// The cryptography of Windows 6.0 and later. It is bound at run time, so that the module still loads on 5.1.

#include "platform/Library.h"
#include "platform/win32/CryptoProviders.h"
#include "platform/win32/Win32.h"

#include <algorithm>
#include <bcrypt.h>
#include <functional>
#include <vector>

namespace dodezo::platform {
namespace {

using Failure = CryptoProvider::Failure;
using Handle = std::unique_ptr<void, std::function<void(BCRYPT_HANDLE)>>;

constexpr CryptoError NoAlgorithm = {
    "Error --- BCryptOpenAlgorithmProvider() failed to get a handle to algorithm provider!"};

// CNG declares its inputs without const.
PUCHAR Input(const void* pData)
{
    return static_cast<PUCHAR>(const_cast<void*>(pData));
}

const wchar_t* NameOf(ShaAlgorithm algorithm)
{
    if (algorithm == ShaAlgorithm::Sha256)
        return BCRYPT_SHA256_ALGORITHM;
    return algorithm == ShaAlgorithm::Sha384 ? BCRYPT_SHA384_ALGORITHM : BCRYPT_SHA512_ALGORITHM;
}

// Each call makes a key of its own: one that has been used for CBC keeps state, under Wine even when given a new
// vector.
class Cng final : public CryptoProvider {
public:
    [[nodiscard]] bool IsComplete() const { return m_bComplete; }

    Failure Random(std::span<uint8_t> buffer) override;
    Failure Encrypt(const AesRequest& request) override;
    Failure Hash(ShaAlgorithm algorithm, std::span<const uint8_t> data, std::span<uint8_t> digest,
                 Remark* pRemark) override;

private:
    template <class Function>
    Function* Find(const char* pszName)
    {
        Function* pFunction = m_library.Find<Function>(pszName);
        m_bComplete = m_bComplete && pFunction;
        return pFunction;
    }

    [[nodiscard]] Handle OpenAlgorithm(const wchar_t* pszName) const;
    [[nodiscard]] Failure SetMode(const Handle& aes, AesMode mode) const;

    // The memory in which a key or a hash of the algorithm lives; empty on failure.
    [[nodiscard]] std::vector<UCHAR> ObjectFor(const Handle& algorithm) const;

    Library m_library = Library::LoadSystem(u"BCrypt.dll");
    bool m_bComplete = true;

#define ENTRY_POINT(name) decltype(::name)* const name = Find<decltype(::name)>(#name)
    ENTRY_POINT(BCryptOpenAlgorithmProvider);
    ENTRY_POINT(BCryptCloseAlgorithmProvider);
    ENTRY_POINT(BCryptCreateHash);
    ENTRY_POINT(BCryptDestroyHash);
    ENTRY_POINT(BCryptHashData);
    ENTRY_POINT(BCryptFinishHash);
    ENTRY_POINT(BCryptGenerateSymmetricKey);
    ENTRY_POINT(BCryptDestroyKey);
    ENTRY_POINT(BCryptGetProperty);
    ENTRY_POINT(BCryptSetProperty);
    ENTRY_POINT(BCryptGenRandom);
    ENTRY_POINT(BCryptEncrypt);
#undef ENTRY_POINT
};

Handle Cng::OpenAlgorithm(const wchar_t* pszName) const
{
    BCRYPT_ALG_HANDLE hAlgorithm = nullptr;
    if (BCryptOpenAlgorithmProvider(&hAlgorithm, pszName, nullptr, 0) != 0)
        return nullptr;
    return {hAlgorithm, [this](BCRYPT_HANDLE handle) { BCryptCloseAlgorithmProvider(handle, 0); }};
}

std::vector<UCHAR> Cng::ObjectFor(const Handle& algorithm) const
{
    DWORD dwSize = 0;
    ULONG nStored = 0;
    if (BCryptGetProperty(algorithm.get(), BCRYPT_OBJECT_LENGTH, Input(&dwSize), sizeof dwSize, &nStored, 0) != 0)
        return {};
    return std::vector<UCHAR>(dwSize);
}

Failure Cng::SetMode(const Handle& aes, AesMode mode) const
{
    const bool bCbc = mode == AesMode::Cbc;
    const auto& name = bCbc ? BCRYPT_CHAIN_MODE_CBC : BCRYPT_CHAIN_MODE_ECB;
    if (BCryptSetProperty(aes.get(), BCRYPT_CHAINING_MODE, Input(name), sizeof name, 0) == 0)
        return std::nullopt;
    return CryptoError{bCbc ? "Error --- BCryptSetProperty() failed to set encryption mode to CBC!"
                            : "Error --- BCryptSetProperty() failed to set encryption mode to ECB!"};
}

Failure Cng::Random(std::span<uint8_t> buffer)
{
    const Handle generator = OpenAlgorithm(BCRYPT_RNG_ALGORITHM);
    if (!generator)
        return CryptoError{
            "Error --- BCryptOpenAlgorithmProvider() failed to get a handle to random algorithm provider!"};
    if (BCryptGenRandom(generator.get(), buffer.data(), static_cast<ULONG>(buffer.size()), 0) != 0)
        return CryptoError{"Error --- BCryptGenRandom() failed to create a random initialization vector!"};
    return std::nullopt;
}

Failure Cng::Encrypt(const AesRequest& request)
{
    const Handle aes = OpenAlgorithm(BCRYPT_AES_ALGORITHM);
    if (!aes)
        return NoAlgorithm;
    std::vector<UCHAR> keyObject = ObjectFor(aes);
    if (keyObject.empty())
        return CryptoError{"Error --- BCryptGetProperty() failed to get the size of a Key Object!"};

    // A key takes the mode that its provider has when the key is made.
    if (const Failure failure = SetMode(aes, request.mode))
        return failure;
    BCRYPT_KEY_HANDLE hKey = nullptr;
    if (BCryptGenerateSymmetricKey(aes.get(), &hKey, keyObject.data(), static_cast<ULONG>(keyObject.size()),
                                   Input(request.key.data()), static_cast<ULONG>(request.key.size()), 0) != 0)
        return CryptoError{"Error --- BCryptGenerateSymmetricKey() failed to create Key Object!"};
    const Handle key(hKey, BCryptDestroyKey);

    // The call overwrites the vector that it is given.
    UCHAR vector[16] = {};
    std::copy(request.vector.begin(), request.vector.end(), vector);
    const bool bCbc = request.mode == AesMode::Cbc;
    const auto nSize = static_cast<ULONG>(request.blocks.size());
    ULONG nDone = 0;
    if (BCryptEncrypt(hKey, request.blocks.data(), nSize, nullptr, bCbc ? vector : nullptr, bCbc ? sizeof vector : 0,
                      request.blocks.data(), nSize, &nDone, 0) != 0 ||
        nDone != request.blocks.size())
        return CryptoError{"Error --- BCryptEncrypt() failed to perform encryption!"};
    return std::nullopt;
}

Failure Cng::Hash(ShaAlgorithm algorithm, std::span<const uint8_t> data, std::span<uint8_t> digest, Remark* /*pRemark*/)
{
    const Handle sha = OpenAlgorithm(NameOf(algorithm));
    if (!sha)
        return NoAlgorithm;
    std::vector<UCHAR> hashObject = ObjectFor(sha);
    if (hashObject.empty())
        return CryptoError{"Error --- BCryptGetProperty() failed to get the size of a Hash Object!"};

    BCRYPT_HASH_HANDLE hHash = nullptr;
    if (BCryptCreateHash(sha.get(), &hHash, hashObject.data(), static_cast<ULONG>(hashObject.size()), nullptr, 0, 0))
        return CryptoError{"Error --- BCryptCreateHash() failed to create a Hash Object!"};
    const Handle hash(hHash, BCryptDestroyHash);

    if (BCryptHashData(hHash, Input(data.data()), static_cast<ULONG>(data.size()), 0) != 0)
        return CryptoError{"Error --- BCryptHashData() hashing operation failed!"};
    if (BCryptFinishHash(hHash, digest.data(), static_cast<ULONG>(digest.size()), 0) != 0)
        return CryptoError{"Error --- BCryptFinishHash () failed to retrieve the hash!"};
    return std::nullopt;
}

} // namespace

std::unique_ptr<CryptoProvider> OpenCng()
{
    auto pCng = std::make_unique<Cng>();
    return pCng->IsComplete() ? std::move(pCng) : nullptr;
}

} // namespace dodezo::platform
