#pragma once

#include "platform/Service.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dodezo::platform {

// The four numbers in the order in which they are written.
using Ipv4Address = std::array<uint8_t, 4>;

struct NetworkAdapter {
    bool bEthernet = false;
    std::string firstAddress; // "0.0.0.0" when it has none
};

// What the system knows of its own addresses. On Windows this is the IP helper library, which stays loaded for as long
// as the object lives.
class IpHelper {
public:
    virtual ~IpHelper() = default;

    // False for a library that lacks the query.
    [[nodiscard]] virtual bool HasAddressTable() const = 0;

    // In the system's order; empty when they cannot be read.
    [[nodiscard]] virtual std::vector<Ipv4Address> Addresses() const = 0;

    [[nodiscard]] virtual std::optional<std::vector<NetworkAdapter>> Adapters() const = 0;
};

class Network : public Service<Network> {
public:
    // Null when the system has none.
    virtual std::unique_ptr<IpHelper> LoadIpHelper();
};

// The first that is neither unset nor the loopback address.
inline std::optional<Ipv4Address> FirstUsableAddress(const std::vector<Ipv4Address>& addresses)
{
    for (const Ipv4Address& address : addresses) {
        if (address != Ipv4Address{} && address != Ipv4Address{127, 0, 0, 1})
            return address;
    }
    return std::nullopt;
}

} // namespace dodezo::platform
