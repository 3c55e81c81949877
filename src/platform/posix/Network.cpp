#include "platform/Network.h"

#include <algorithm>
#include <arpa/inet.h>
#include <bit>
#include <cstring>
#include <ifaddrs.h>
#include <net/if_arp.h>
#include <netpacket/packet.h>

namespace dodezo::platform {
namespace {

// The system's list has an entry for each adapter (AF_PACKET) and one for each of its addresses.
class InterfaceList {
public:
    InterfaceList()
    {
        ifaddrs* pFirst = nullptr;
        if (getifaddrs(&pFirst) == 0)
            m_pFirst.reset(pFirst);
    }

    explicit operator bool() const { return m_pFirst != nullptr; }

    [[nodiscard]] std::vector<const ifaddrs*> OfFamily(int family) const
    {
        std::vector<const ifaddrs*> entries;
        for (const ifaddrs* pEntry = m_pFirst.get(); pEntry; pEntry = pEntry->ifa_next) {
            if (pEntry->ifa_addr && pEntry->ifa_addr->sa_family == family)
                entries.push_back(pEntry);
        }
        return entries;
    }

private:
    std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> m_pFirst{nullptr, freeifaddrs};
};

in_addr AddressOf(const ifaddrs* pEntry)
{
    return reinterpret_cast<const sockaddr_in*>(pEntry->ifa_addr)->sin_addr;
}

std::string FirstAddressText(const InterfaceList& list, const char* pszAdapter)
{
    const std::vector<const ifaddrs*> entries = list.OfFamily(AF_INET);
    const auto found = std::find_if(entries.begin(), entries.end(), [=](const ifaddrs* pEntry) {
        return std::strcmp(pEntry->ifa_name, pszAdapter) == 0;
    });
    const in_addr address = found == entries.end() ? in_addr() : AddressOf(*found);

    char szText[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address, szText, sizeof szText);
    return szText;
}

class Interfaces : public IpHelper {
public:
    [[nodiscard]] bool HasAddressTable() const override { return true; }

    [[nodiscard]] std::vector<Ipv4Address> Addresses() const override
    {
        const InterfaceList list;
        std::vector<Ipv4Address> addresses;
        for (const ifaddrs* pEntry : list.OfFamily(AF_INET))
            addresses.push_back(std::bit_cast<Ipv4Address>(AddressOf(pEntry)));
        return addresses;
    }

    [[nodiscard]] std::optional<std::vector<NetworkAdapter>> Adapters() const override
    {
        const InterfaceList list;
        if (!list)
            return std::nullopt;

        std::vector<NetworkAdapter> adapters;
        for (const ifaddrs* pEntry : list.OfFamily(AF_PACKET)) {
            const bool bEthernet = reinterpret_cast<const sockaddr_ll*>(pEntry->ifa_addr)->sll_hatype == ARPHRD_ETHER;
            adapters.push_back({bEthernet, FirstAddressText(list, pEntry->ifa_name)});
        }
        return adapters;
    }
};

} // namespace

std::unique_ptr<IpHelper> Network::LoadIpHelper()
{
    return std::make_unique<Interfaces>();
}

} // namespace dodezo::platform
