/*
 * Checks which haptic pulses are held back, by seeing whether a call adds to the journal.
 */
#include "framework/feedback/HapticHelper.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using HapticHelperTest = EngineTest;

TEST_F(HapticHelperTest, LightPulsesShareARateLimitThatHeavyOnesIgnore) {
    const auto playedBy = [this](void (*pulse)()) {
        journal.clear();
        pulse();
        return !journal.empty();
    };
    RunFrames(5);
    EXPECT_TRUE(playedBy(HapticHelper::HeavyImpact));
    // Light plays in the same frame as the heavy pulse, so the heavy one does not start the limit.
    // This pulse does, and Selection is refused a frame later.
    EXPECT_TRUE(playedBy(HapticHelper::LightImpact));
    EXPECT_TRUE(playedBy(HapticHelper::Success));
    RunFrames(1);
    EXPECT_FALSE(playedBy(HapticHelper::Selection));
    RunFrames(1);
    EXPECT_FALSE(HapticHelper::canHapticLONG());
    EXPECT_TRUE(playedBy(HapticHelper::MediumImpact));

    *HapticHelper::vibrationEnabled = false;
    RunFrames(5);
    EXPECT_FALSE(playedBy(HapticHelper::LightImpact));
    EXPECT_FALSE(playedBy(HapticHelper::Failure));
}

}  // namespace
}  // namespace Zelmor
