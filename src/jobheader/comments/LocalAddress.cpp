#include "jobheader/CPDLInit.h"

#include "platform/Library.h"
#include "platform/System.h"

namespace dodezo {
namespace {

std::optional<std::string> Ipv4AddressText(const platform::IpHelper& ipHelper)
{
    if (const std::optional<platform::Ipv4Address> address = platform::FirstUsableAddress(ipHelper.Addresses()))
        return Format("%d.%d.%d.%d", (*address)[0], (*address)[1], (*address)[2], (*address)[3]);

    const std::optional<std::vector<platform::NetworkAdapter>> adapters = ipHelper.Adapters();
    if (!adapters)
        return std::nullopt;
    std::string text = CPDLInit::NoAddress;
    for (const platform::NetworkAdapter& adapter : *adapters) {
        if (adapter.bEthernet)
            text = adapter.firstAddress;
    }
    return text;
}

bool IsWindows2000()
{
    const platform::SystemVersion version = platform::System::Get().Version();
    return version.bNtFamily && version.nMajor == 5 && version.nMinor == 0;
}

// Asks the driver's address library.
std::optional<std::string> Ipv6AddressText(CApiSettings& settings)
{
    const auto library =
        platform::Library::Load(std::u16string(HostText(settings.GetDriverDirectoryW())) + u"ZRPLSWIP.DLL");
    auto* pGetAddress = library.Find<int32_t(char*)>("GetIPv6AddrStr");

    // The library is told no size, so the buffer is several times that of the longest address with its zone.
    FixedText<char, 256> text{};
    text.Assign(CPDLInit::NoAddress);
    if (!pGetAddress || !pGetAddress(text.units))
        return std::nullopt;
    return std::string(text.View());
}

} // namespace

std::optional<std::string> CPDLInit::GetLocalAddressString(CApiPDLHost* pHost)
{
    const std::unique_ptr<platform::IpHelper> pIpHelper = platform::Network::Get().LoadIpHelper();
    if (std::optional<std::string> text = pIpHelper ? Ipv4AddressText(*pIpHelper) : std::nullopt)
        return text;

    CApiSettings* pSettings = pHost ? pHost->GetSettings() : nullptr;
    return pSettings && !IsWindows2000() ? Ipv6AddressText(*pSettings) : std::nullopt;
}

} // namespace dodezo
