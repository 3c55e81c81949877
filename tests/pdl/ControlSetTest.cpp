/*
 * Checks that ResetPdlOptions sets the option bits to 1 only when the settings have a module and
 * its mapped selector equals the control set's id.
 */
#include "pdl/CDodEzoControlSet.h"

#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace dodezo::test {
namespace {

TEST(ControlSet, ResetsTheOptionsOfItsOwnLanguageOnly)
{
    struct MappingSettings : TestSettings {
        uint32_t MapPdlSelector(uint8_t bSelector) override { return bSelector + 100; }
    } settings;
    settings.module.bPdlSelector = 7;
    settings.module.dwPdlOptionBits = 0x3E;

    CDodEzoControlSet controls;
    // This is the raw selector, not the mapped 107, so leaving out the mapping would show.
    controls.SetId(7);
    controls.ResetPdlOptions(&settings);
    EXPECT_EQ(settings.module.dwPdlOptionBits, 0x3EU);

    controls.SetId(107);
    controls.ResetPdlOptions(nullptr);
    settings.bHasModule = false;
    controls.ResetPdlOptions(&settings);
    EXPECT_EQ(settings.module.dwPdlOptionBits, 0x3EU);

    settings.bHasModule = true;
    controls.ResetPdlOptions(&settings);
    EXPECT_EQ(settings.module.dwPdlOptionBits, 1U);
}

} // namespace
} // namespace dodezo::test
