#include "platform/Network.h"

#include "platform/Library.h"
#include "platform/win32/Win32.h"

#include <bit>
#include <cstring>
#include <iphlpapi.h>
#include <span>

namespace dodezo::platform {
namespace {

// Runs a query that asks for a larger buffer until it has enough. Empty on failure.
template <class Record, class Query>
std::vector<Record> QueryRecords(Query query)
{
    // An address can appear between two calls.
    constexpr int MostAttempts = 4;

    std::vector<Record> buffer(1);
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        auto nBytes = static_cast<ULONG>(buffer.size() * sizeof(Record));
        const DWORD dwResult = query(buffer.data(), &nBytes);
        if (dwResult == NO_ERROR)
            return buffer;
        if (dwResult != ERROR_INSUFFICIENT_BUFFER && dwResult != ERROR_BUFFER_OVERFLOW)
            break;
        buffer.resize(nBytes / sizeof(Record) + 1);
    }
    return {};
}

class IpHelperLibrary : public IpHelper {
public:
    explicit IpHelperLibrary(Library library) : m_library(std::move(library)) {}

    [[nodiscard]] bool HasAddressTable() const override { return m_pGetIpAddrTable != nullptr; }

    [[nodiscard]] std::vector<Ipv4Address> Addresses() const override
    {
        if (!m_pGetIpAddrTable)
            return {};
        const auto buffer = QueryRecords<MIB_IPADDRTABLE>(
            [this](MIB_IPADDRTABLE* pTable, ULONG* pSize) { return m_pGetIpAddrTable(pTable, pSize, FALSE); });
        if (buffer.empty())
            return {};

        std::vector<Ipv4Address> addresses;
        for (const MIB_IPADDRROW& row : std::span(buffer[0].table, buffer[0].dwNumEntries))
            addresses.push_back(std::bit_cast<Ipv4Address>(row.dwAddr));
        return addresses;
    }

    [[nodiscard]] std::optional<std::vector<NetworkAdapter>> Adapters() const override
    {
        if (!m_pGetAdaptersInfo)
            return std::nullopt;
        const auto buffer = QueryRecords<IP_ADAPTER_INFO>(m_pGetAdaptersInfo);
        if (buffer.empty())
            return std::nullopt;

        std::vector<NetworkAdapter> adapters;
        for (const IP_ADAPTER_INFO* pAdapter = buffer.data(); pAdapter; pAdapter = pAdapter->Next) {
            const auto& text = pAdapter->IpAddressList.IpAddress.String;
            adapters.push_back({pAdapter->Type == MIB_IF_TYPE_ETHERNET, {text, strnlen(text, sizeof text)}});
        }
        return adapters;
    }

private:
    Library m_library;
    decltype(GetIpAddrTable)* m_pGetIpAddrTable = m_library.Find<decltype(GetIpAddrTable)>("GetIpAddrTable");
    decltype(GetAdaptersInfo)* m_pGetAdaptersInfo = m_library.Find<decltype(GetAdaptersInfo)>("GetAdaptersInfo");
};

} // namespace

std::unique_ptr<IpHelper> Network::LoadIpHelper()
{
    Library library = Library::LoadSystem(u"iphlpapi.dll");
    return library ? std::make_unique<IpHelperLibrary>(std::move(library)) : nullptr;
}

} // namespace dodezo::platform
