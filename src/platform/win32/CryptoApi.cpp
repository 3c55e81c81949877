// The cryptography of Windows 5.1 and 5.2.

#include "platform/win32/CryptoProviders.h"
#include "platform/win32/Win32.h"

#include <algorithm>
#include <wincrypt.h>

namespace dodezo::platform {
namespace {

using Failure = CryptoProvider::Failure;

// A context, a key or a hash that releases itself.
template <auto Release>
struct Owned {
    ULONG_PTR handle = 0;

    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned()
    {
        if (handle)
            Release(handle);
    }
};

using Context = Owned<[](HCRYPTPROV hContext) { CryptReleaseContext(hContext, 0); }>;
using Key = Owned<[](HCRYPTKEY hKey) { CryptDestroyKey(hKey); }>;
using HashObject = Owned<[](HCRYPTHASH hHash) { CryptDestroyHash(hHash); }>;

CryptoError WithLastError(std::string_view format)
{
    return {format, GetLastError()};
}

// A user who has no key container gets a context that does without one.
Failure Acquire(Context& context, CryptoProvider::Remark* pRemark = nullptr)
{
    if (CryptAcquireContextA(&context.handle, nullptr, nullptr, PROV_RSA_AES, 0))
        return std::nullopt;
    if (GetLastError() != static_cast<DWORD>(NTE_BAD_KEYSET))
        return WithLastError("Error-1 (%X) --- CryptAcquireContext() returned failed!");
    if (!CryptAcquireContextA(&context.handle, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT))
        return WithLastError("Error-2 (%X) --- CryptAcquireContext() returned failed!");
    if (pRemark)
        pRemark("CRYPT_VERIFYCONTEXT ---> SUCCESS! (%X)", context.handle);
    return std::nullopt;
}

Failure Import(const Context& context, const AesRequest& request, Key& key)
{
    struct PlainTextKeyBlob {
        BLOBHEADER header;
        DWORD dwSize;
        BYTE bytes[32];
    };
    const ALG_ID algorithm = request.key.size() == 16 ? CALG_AES_128 : CALG_AES_256;
    PlainTextKeyBlob blob = {
        {PLAINTEXTKEYBLOB, CUR_BLOB_VERSION, 0, algorithm}, static_cast<DWORD>(request.key.size()), {}};
    std::copy(request.key.begin(), request.key.end(), blob.bytes);
    const bool bImported =
        CryptImportKey(context.handle, reinterpret_cast<BYTE*>(&blob), sizeof blob, 0, CRYPT_EXPORTABLE, &key.handle);
    SecureZeroMemory(&blob, sizeof blob);
    if (!bImported)
        return CryptoError{"Error --- CryptImportKey() failed to import encryption key!"};

    const DWORD dwMode = request.mode == AesMode::Cbc ? CRYPT_MODE_CBC : CRYPT_MODE_ECB;
    if (!CryptSetKeyParam(key.handle, KP_MODE, reinterpret_cast<const BYTE*>(&dwMode), 0))
        return CryptoError{"Error --- CryptSetKeyParam() failed to set operation mode!"};

    BYTE vector[16] = {};
    std::copy(request.vector.begin(), request.vector.end(), vector);
    if (request.mode == AesMode::Cbc && !CryptSetKeyParam(key.handle, KP_IV, vector, 0))
        return CryptoError{"Error --- CryptSetKeyParam() failed to set Initialization Vector!"};
    return std::nullopt;
}

class CryptoApi final : public CryptoProvider {
public:
    Failure Random(std::span<uint8_t> buffer) override
    {
        Context context;
        if (const Failure failure = Acquire(context))
            return failure;
        if (!CryptGenRandom(context.handle, static_cast<DWORD>(buffer.size()), buffer.data()))
            return CryptoError{"Error --- CryptGenRandom() failed to create a random initialization vector!"};
        return std::nullopt;
    }

    Failure Encrypt(const AesRequest& request) override
    {
        Context context;
        if (const Failure failure = Acquire(context))
            return failure;
        Key key;
        if (const Failure failure = Import(context, request, key))
            return failure;

        // Only a final call pads, and the blocks are padded already.
        auto dwSize = static_cast<DWORD>(request.blocks.size());
        if (CryptEncrypt(key.handle, 0, FALSE, 0, request.blocks.data(), &dwSize, dwSize) &&
            dwSize == request.blocks.size())
            return std::nullopt;
        return WithLastError(request.vector.empty() ? "Error --- CryptEncrypt() returned error (%x)"
                                                    : "Error --- CryptEncrypt() failed to perform encryption!");
    }

    Failure Hash(ShaAlgorithm algorithm, std::span<const uint8_t> data, std::span<uint8_t> digest,
                 Remark* pRemark) override
    {
        pRemark("Algorithm = CALG_SHA_%u", digest.size() * 8);
        Context context;
        if (const Failure failure = Acquire(context, pRemark))
            return failure;

        HashObject hash;
        if (!CryptCreateHash(context.handle, static_cast<ALG_ID>(algorithm), 0, 0, &hash.handle))
            return WithLastError("Error --- CryptCreateHash() Failed : (%x)");
        if (!CryptHashData(hash.handle, data.data(), static_cast<DWORD>(data.size()), 0))
            return WithLastError("Error --- CryptHashData() Failed : (%x)");
        auto dwSize = static_cast<DWORD>(digest.size());
        if (!CryptGetHashParam(hash.handle, HP_HASHVAL, digest.data(), &dwSize, 0))
            return WithLastError("Error --- CryptGetHashParam() Failed : (%x)");
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<CryptoProvider> OpenCryptoApi()
{
    return std::make_unique<CryptoApi>();
}

} // namespace dodezo::platform
