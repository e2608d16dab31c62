/*
 * Checks the scale of the perceived difference between colours: black to white is 100, but
 * saturated hues can exceed it.
 */
#include "engine/core/Color.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

TEST(ColorTest, ThePerceivedDifferenceRunsFromNoneToAHundredFromBlackToWhite) {
    // The colours differ only in alpha, which does not count.
    EXPECT_NEAR(PerceivedDifference(Color::Hex(0x7A5CFF), Color::Hex(0x7A5CFF, 0.5F)), 0, 1e-4);
    EXPECT_NEAR(PerceivedDifference(kBlack, kWhite), 100, 0.1);
    EXPECT_LT(PerceivedDifference(Color::Hex(0x808080), Color::Hex(0x828282)), 1);
    EXPECT_GT(PerceivedDifference(Color::Hex(0xFF0000), Color::Hex(0x00FF00)), 100);
}

}  // namespace
}  // namespace Zelmor
