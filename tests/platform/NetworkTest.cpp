#include "platform/Network.h"

#include <gmock/gmock.h>

namespace dodezo::platform {
namespace {

TEST(Network, TheRealSystemKnowsItsLoopbackAddress)
{
    const auto pIpHelper = Network::Get().LoadIpHelper();
    ASSERT_TRUE(pIpHelper);
    EXPECT_THAT(pIpHelper->Addresses(), testing::Contains(Ipv4Address{127, 0, 0, 1}));

    for (const NetworkAdapter& adapter : pIpHelper->Adapters().value_or(std::vector<NetworkAdapter>())) {
        EXPECT_EQ(std::ranges::count(adapter.firstAddress, '.'), 3);
        EXPECT_FALSE(adapter.bEthernet && adapter.firstAddress == "127.0.0.1");
    }
}

} // namespace
} // namespace dodezo::platform
