#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace dodezo::platform {

enum class AesMode {
    Cbc,
    Ecb,
};

// The values are the CryptoAPI's identifiers.
enum class ShaAlgorithm : uint32_t {
    Sha256 = 0x800C,
    Sha384 = 0x800D,
    Sha512 = 0x800E,
};

struct AesRequest {
    AesMode mode;
    std::span<const uint8_t> key;    // 16 or 32 bytes
    std::span<const uint8_t> vector; // for CBC: 16 bytes, or none for a vector of zeros
    std::span<uint8_t> blocks;       // whole blocks, encrypted in place
};

// Why a call failed, in the words of a trace line. The format may show the code.
struct CryptoError {
    std::string_view format;
    uint32_t dwCode = 0;
};

// One of the system's cryptography libraries, loaded. No key outlives the call that it was given to.
class CryptoProvider {
public:
    using Failure = std::optional<CryptoError>;

    // Takes a remark for the trace: a format, and the number that it may show.
    using Remark = void(std::string_view format, uint64_t value);

    virtual ~CryptoProvider() = default;

    [[nodiscard]] virtual Failure Random(std::span<uint8_t> buffer) = 0;
    [[nodiscard]] virtual Failure Encrypt(const AesRequest& request) = 0;

    // The digest has the algorithm's size.
    [[nodiscard]] virtual Failure Hash(ShaAlgorithm algorithm, std::span<const uint8_t> data, std::span<uint8_t> digest,
                                       Remark* pRemark) = 0;
};

class Cryptography : public Service<Cryptography> {
public:
    // CNG from Windows 6.0 on, the CryptoAPI from 5.1 on, libcrypto on Linux; null when there is none.
    virtual std::unique_ptr<CryptoProvider> Open();
};

} // namespace dodezo::platform
