#include "jobheader/CPDLInit.h"

#include "jobheader/TextGuard.h"
#include "platform/Clock.h"

#include <algorithm>
#include <random>

// A job reference tells the machine and the moment that a job came from, in fifteen characters.

namespace dodezo {
namespace {

// A machine without an address gets a random one. Nothing depends on its being hard to guess.
std::string AddressPart(const std::optional<platform::Ipv4Address>& address, const platform::DateTime& now)
{
    std::seed_seq seed = {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
    std::minstd_rand random(seed);

    std::string part;
    for (size_t i = 0; i < platform::Ipv4Address().size(); ++i)
        part += CPDLInit::EncodeBase94(address ? (*address)[i] : random(), 2);
    return part;
}

// The day is counted in hours, though the hour itself is left out.
std::string TimePart(const platform::DateTime& now)
{
    std::string part = CPDLInit::EncodeBase94(now.wYear % 100, 1);
    part += CPDLInit::EncodeBase94(CPDLInit::GetDayOfYear(now.wYear, now.wMonth, now.wDay) * 24, 2);
    part += CPDLInit::EncodeBase94(now.wMinute * 60 + now.wSecond, 2);
    part += CPDLInit::EncodeBase94(now.wMilliseconds, 2);
    std::reverse(part.begin(), part.end());
    return part;
}

std::string Interleave(std::string_view longer, std::string_view shorter)
{
    std::string mixed;
    for (size_t i = 0; i < longer.size(); ++i)
        mixed.append(1, longer[i]).append(shorter.substr(i, 1));
    return mixed;
}

} // namespace

bool CPDLInit::LoadIpHelper()
{
    if (!m_pIpHelper)
        m_pIpHelper = platform::Network::Get().LoadIpHelper();
    return m_pIpHelper != nullptr;
}

void CPDLInit::SendPJL_SETKPJRI(CApiPDLHost* pHost)
{
    if (!m_pIpHelper || !m_pIpHelper->HasAddressTable()) {
        m_pIpHelper.reset();
        return;
    }

    const platform::DateTime now = platform::Clock::Get().LocalTime();
    const std::string address = AddressPart(platform::FirstUsableAddress(m_pIpHelper->Addresses()), now);
    Stream(pHost).Write("@PJL SET KPJRI=\"").Format("%s\"\r\n", WithEndEscaped(Interleave(address, TimePart(now))));
}

} // namespace dodezo
