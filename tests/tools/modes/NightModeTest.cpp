/*
 * Checks that the night button shows the stored switch instead of changing it, and that IsBehind
 * compares places along the forward axis.
 */
#include "engine/scene/World.h"
#include "support/JourneyTest.h"
#include "tools/modes/ButtonNightMode.h"

namespace Zelmor {
namespace {

using NightModeTest = JourneyTest;

TEST_F(NightModeTest, TheButtonCatchesUpWithTheStoredSwitchButDoesNotFlipIt) {
    const auto showsSun = [] { return World::FindObject("Sun Picture") && !World::FindObject("Moon Picture"); };
    Launch("--scene night");
    Do("tap Night; wait 0.3; tap Switch");
    EXPECT_FALSE(showsSun());
    // Switch alone leaves the picture as it was; this tap brings it up to date.
    Do("tap Night");
    EXPECT_TRUE(showsSun());
    Launch("--scene night");
    EXPECT_TRUE(showsSun());
}

TEST(QuaddleUtilsTest, LevelWithTheReferenceCountsAsBehind) {
    EXPECT_FALSE(QuaddleUtils::IsBehind({0, 0, 2}, kForward));
    // All three have a z of at most 1, the reference's own.
    for (const Vector3& target : {kZero, kForward, kOne}) EXPECT_TRUE(QuaddleUtils::IsBehind(target, kForward));
}

}  // namespace
}  // namespace Zelmor
