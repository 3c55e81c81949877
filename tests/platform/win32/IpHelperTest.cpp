#include "platform/Network.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using namespace platform;
using testing::FieldsAre;

TEST(IpHelper, GrowsItsBuffersUntilTheLibraryHasRoom)
{
    TestLoader loader;
    loader.standIns[u"iphlpapi.dll"] = u"IpHelper.dll";
    auto pIpHelper = Network::Get().LoadIpHelper();
    ASSERT_TRUE(pIpHelper);

    const std::vector<Ipv4Address> addresses = pIpHelper->Addresses();
    ASSERT_EQ(addresses.size(), 40U);
    EXPECT_EQ(addresses.back(), (Ipv4Address{10, 0, 0, 40}));
    EXPECT_THAT(pIpHelper->Adapters().value(),
                testing::ElementsAre(FieldsAre(false, "127.0.0.1"), FieldsAre(true, "192.168.100.200")));

    pIpHelper.reset();
    EXPECT_EQ(loader.nLoaded, 0);
}

TEST(IpHelper, CopesWithAMissingOrIncompleteLibrary)
{
    TestLoader loader;
    loader.standIns[u"iphlpapi.dll"] = u"";
    EXPECT_FALSE(Network::Get().LoadIpHelper());

    loader.standIns[u"iphlpapi.dll"] = u"Answer.dll";
    const auto pIpHelper = Network::Get().LoadIpHelper();
    EXPECT_FALSE(pIpHelper->HasAddressTable());
    EXPECT_TRUE(pIpHelper->Addresses().empty());
    EXPECT_FALSE(pIpHelper->Adapters());
}

} // namespace
} // namespace dodezo::test
