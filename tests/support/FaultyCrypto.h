#pragma once

#include "platform/Cryptography.h"

namespace dodezo::test {

// The system's cryptography, of which one call fails. Opening the library counts as a call.
class FaultyCrypto : public platform::Cryptography {
public:
    int nFailingCall = -1; // counted from 0
    int nCalls = 0;
    bool bFixedRandom = false; // for documents that are to be compared

    [[nodiscard]] bool HasFailed() const { return nFailingCall >= 0 && nCalls > nFailingCall; }

    std::unique_ptr<platform::CryptoProvider> Open() override;

private:
    class Provider;

    bool Fails() { return nCalls++ == nFailingCall; }

    Replacement m_installed{*this};
};

} // namespace dodezo::test
