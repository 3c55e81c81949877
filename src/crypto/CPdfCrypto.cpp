#include "crypto/CPdfCrypto.h"

#include "base/Table.h"
#include "base/Trace.h"
#include "platform/System.h"

namespace dodezo {
namespace {

using platform::AesMode;
using platform::CryptoProvider;

constexpr Row<ShaAlgorithm, size_t> DigestSizes[] = {
    {ShaAlgorithm::Sha256, 32},
    {ShaAlgorithm::Sha384, 48},
    {ShaAlgorithm::Sha512, 64},
};

void Trace(std::string_view function, std::string_view format, uint64_t value = 0)
{
    if (IsDebugTraceOn())
        DebugTrace("%s : '%s'\n", function, Format(format, value));
}

bool Succeeded(std::string_view function, const CryptoProvider::Failure& failure)
{
    if (failure)
        Trace(function, failure->format, failure->dwCode);
    return !failure;
}

CryptoProvider* ProviderOf(CPdfCrypto* pCrypto, std::string_view function)
{
    CryptoProvider* pProvider = pCrypto ? pCrypto->GetModule() : nullptr;
    if (!pProvider)
        Trace(function, "Error --- Pointer to Crypto is NULL");
    return pProvider;
}

bool IsAesKey(ByteView key, std::string_view function)
{
    const bool bValid = IsOneOf(key.size(), 16, 32);
    if (!bValid)
        Trace(function, key.empty() ? "Error --- Invalid parameter Key!" : "Error --- Invalid Key Length!");
    return bValid;
}

// Room for a vector, then the data, padded to the given size.
Bytes PlainBlocks(size_t nVectorSize, ByteView data, size_t nPaddedSize)
{
    Bytes blocks;
    blocks.reserve(nVectorSize + nPaddedSize);
    blocks.resize(nVectorSize);
    blocks.insert(blocks.end(), data.begin(), data.end());
    blocks.resize(nVectorSize + nPaddedSize, static_cast<uint8_t>(nPaddedSize - data.size()));
    return blocks;
}

std::optional<Bytes> EncryptWithoutVector(CryptoProvider* pProvider, std::string_view function, AesMode mode,
                                          ByteView key, ByteView data)
{
    if (!pProvider || !IsAesKey(key, function))
        return std::nullopt;
    Bytes output = PlainBlocks(0, data, data.size() % AesBlockSize ? AesPaddedSize(data.size()) : data.size());
    if (!output.empty() && !Succeeded(function, pProvider->Encrypt({mode, key, {}, output})))
        return std::nullopt;
    return output;
}

} // namespace

bool CPdfCrypto::LoadLibrary()
{
    m_pModule = platform::Cryptography::Get().Open();
    if (!m_pModule) {
        DebugTrace("CPdfCrypto::LoadLibrary(): 'Failed to Load Bcrypt.dll (%x)'\n",
                   platform::System::Get().LastError());
    }
    return m_pModule != nullptr;
}

std::optional<Bytes> AES_CBC_Cipher(CPdfCrypto* pCrypto, ByteView key, ByteView data)
{
    constexpr std::string_view Function = "AES_CBC_Cipher";
    CryptoProvider* pProvider = ProviderOf(pCrypto, Function);
    if (!pProvider || !IsAesKey(key, Function))
        return std::nullopt;

    Bytes output = PlainBlocks(AesBlockSize, data, AesPaddedSize(data.size()));
    const std::span<uint8_t> vector = std::span(output).first(AesBlockSize);
    const std::span<uint8_t> blocks = std::span(output).subspan(AesBlockSize);
    if (!Succeeded(Function, pProvider->Random(vector)) ||
        !Succeeded(Function, pProvider->Encrypt({AesMode::Cbc, key, vector, blocks})))
        return std::nullopt;
    return output;
}

std::optional<Bytes> AES_CBC_Cipher2(CPdfCrypto* pCrypto, ByteView key, ByteView data)
{
    return EncryptWithoutVector(ProviderOf(pCrypto, "AES_CBC_Cipher2"), "AES_CBC_Cipher2", AesMode::Cbc, key, data);
}

std::optional<Bytes> AES_ECB_Cipher(CPdfCrypto* pCrypto, ByteView key, ByteView data)
{
    // The line about a missing library has a spelling of its own.
    return EncryptWithoutVector(ProviderOf(pCrypto, "AES_EBC_Cipher"), "AES_ECB_Cipher", AesMode::Ecb, key, data);
}

std::optional<Bytes> SHA(CPdfCrypto* pCrypto, ShaAlgorithm algorithm, ByteView data)
{
    static constexpr std::string_view Function = "SHA";
    CryptoProvider* pProvider = ProviderOf(pCrypto, Function);
    if (!pProvider)
        return std::nullopt;
    const std::optional<size_t> nSize = LookUp(DigestSizes, algorithm);
    if (!nSize || data.empty()) {
        Trace(Function, nSize ? "Error --- Nothing to hash!" : "Error --- Invalid or Unsupported SHA algorithm!");
        return std::nullopt;
    }

    Bytes digest(*nSize);
    const auto remark = [](std::string_view format, uint64_t value) { Trace(Function, format, value); };
    if (!Succeeded(Function, pProvider->Hash(algorithm, data, digest, remark)))
        return std::nullopt;
    return digest;
}

std::optional<Bytes> RandomBytes(CPdfCrypto* pCrypto, size_t nCount)
{
    constexpr std::string_view Function = "RandomBytes";
    CryptoProvider* pProvider = ProviderOf(pCrypto, Function);
    Bytes bytes(nCount);
    if (!pProvider || !Succeeded(Function, pProvider->Random(bytes)))
        return std::nullopt;
    return bytes;
}

} // namespace dodezo
