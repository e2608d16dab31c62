/*
 * Taps the buttons of a small scene and measures how far its pinwheel turns in the quarter second
 * after each tap.
 */
#include "engine/scene/World.h"
#include "race/components/Motions.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using RacePartsSceneTest = JourneyTest;

TEST_F(RacePartsSceneTest, ThePinwheelTurnsWhileItSpinsAndTheGameRuns) {
    Launch("--scene race-parts");
    const SceneObject& pinwheel = World::FindFirst<ConstantRotation>()->Owner();
    const auto turnIn = [&](const std::string& commands) {
        const Quaternion before = pinwheel.Rotation();
        Do(commands);
        return Angle(before, pinwheel.Rotation());
    };

    const auto turnAfter = [&](const std::string& button) {
        Do("tap " + button);
        return turnIn("wait 0.25");
    };
    EXPECT_LT(turnIn("wait 0.25"), 0.1F);
    EXPECT_NEAR(turnAfter("Spin"), 60, 1);  // 240 degrees a second
    EXPECT_LT(turnAfter("Pause"), 0.1F);
    // A second tap on Pause lets the spin go on at its old rate, without a new tap on Spin.
    EXPECT_NEAR(turnAfter("Pause"), 60, 1);
    EXPECT_LT(turnAfter("Stop"), 0.1F);
}

}  // namespace
}  // namespace Zelmor
