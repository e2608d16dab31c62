/*
 * Taps the settings gear of the kit scene twice and checks that its buttons can be reached only
 * while the column is unfolded. Each wait lets the folding finish.
 */
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

using FoldingGearTest = JourneyTest;

TEST_F(FoldingGearTest, TheKitScenesGearUnfoldsItsColumnAndFoldsItAgain) {
    Launch("--scene kit");
    Do("wait 0.5");
    EXPECT_THAT(Buttons(), Not(Contains("Sound")));
    Do("tap Settings; wait 0.5");
    EXPECT_THAT(Buttons(), Contains("Sound"));
    EXPECT_THAT(Buttons(), Contains("Vibration"));
    Do("tap Settings; wait 0.5");
    EXPECT_THAT(Buttons(), Not(Contains("Vibration")));
}

}  // namespace
}  // namespace Zelmor
