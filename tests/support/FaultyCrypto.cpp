/*
 * Wraps the real cryptography so that one chosen call fails. Each provider asks its owner before a
 * call, and the owner counts across all its providers: with nFailingCall at 0 opening fails, with
 * 1 the first call after it.
 */
#include "support/FaultyCrypto.h"

#include <numeric>

namespace dodezo::test {

using namespace platform;

class FaultyCrypto::Provider final : public CryptoProvider {
public:
    Provider(FaultyCrypto& owner, std::unique_ptr<CryptoProvider> pReal) : m_owner(owner), m_pReal(std::move(pReal)) {}

    Failure Random(std::span<uint8_t> buffer) override
    {
        const Failure failure = m_owner.Fails() ? Fault : m_pReal->Random(buffer);
        // Overwrites the buffer with 1, 2, 3 and so on, even when the call fails; after 255 comes
        // 0.
        if (m_owner.bFixedRandom)
            std::iota(buffer.begin(), buffer.end(), uint8_t{1});
        return failure;
    }

    Failure Encrypt(const AesRequest& request) override { return m_owner.Fails() ? Fault : m_pReal->Encrypt(request); }

    Failure Hash(ShaAlgorithm algorithm, std::span<const uint8_t> data, std::span<uint8_t> digest,
                 Remark* pRemark) override
    {
        return m_owner.Fails() ? Fault : m_pReal->Hash(algorithm, data, digest, pRemark);
    }

private:
    static constexpr CryptoError Fault = {"Fault (%x)", 0xBAD};

    // The owner holds the count, so it must outlive the provider.
    FaultyCrypto& m_owner;
    std::unique_ptr<CryptoProvider> m_pReal;
};

std::unique_ptr<CryptoProvider> FaultyCrypto::Open()
{
    std::unique_ptr<CryptoProvider> pReal = Fails() ? nullptr : Cryptography::Open();
    return pReal ? std::make_unique<Provider>(*this, std::move(pReal)) : nullptr;
}

} // namespace dodezo::test
