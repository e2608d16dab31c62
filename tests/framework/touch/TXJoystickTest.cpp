/*
 * Moves one finger over a joystick and checks the speeds it reports and where its parts end up.
 * The fixture enables the joystick and puts the finger down at (100, 100), so each test starts
 * with a touch under way and one speed already recorded. MoveTo queues a move and runs a frame, in
 * which onMove adds to the recorded speeds.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "framework/touch/TXJoystickInterface.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

/// With the default settings the dead zone ends at 19.2 pixels, the base at 52.8 and the drag ring at 182.4.
class TXJoystickTest : public EngineTest {
protected:
    TXJoystickTest() {
        joystick = Spawn<TXJoystick>([](TXJoystick& made) {
            made.settings = Resources::Create<TXJoystickSettings>("Joystick");
            made.canvasScaler = made.Owner().AddComponent<CanvasScaler>();
            made.canvasGroup = made.Owner().AddComponent<CanvasGroup>();
            made.rectTransform = RectTransform::Of(*made.Owner().CreateChild("Base"));
            made.thumbTransform = made.Owner().CreateChild("Thumb");
        });
        joystick->onMove.Add([this](Vector2 move) { speeds.push_back(move.x); });
        joystick->EnableJoystick(true);
        joystick->EnableTouch();
        Input::Get().QueueDown(0, {100, 100});
        RunFrames(1);
    }

    void MoveTo(float x) {
        Input::Get().QueueMove(0, {x, 100});
        RunFrames(1);
    }

    Ref<TXJoystick> joystick;
    std::vector<float> speeds;
};

TEST_F(TXJoystickTest, SpeedGrowsFromTheDeadZoneToTheRimAndTheBaseIsDraggedBeyondItsRing) {
    for (const float x : {110, 136, 200, 400}) MoveTo(x);
    // The first 0 comes from the landing itself. At 136 the finger is 36 from the centre: (36 -
    // 19.2) / (52.8 - 19.2) = 0.5. At 200 it is past the rim, so the speed stays at 1.
    EXPECT_THAT(speeds, testing::Pointwise(testing::FloatNear(1e-3F), {0.0F, 0.0F, 0.5F, 1.0F, 1.0F}));
    // The finger is 300 from the old centre, beyond the ring, so the base follows to 182.4 behind
    // it. The thumb stays on the rim, 52.8 from the new centre.
    EXPECT_NEAR(joystick->rectTransform->Owner().Position().x, 400 - 182.4, 0.01);
    EXPECT_NEAR(joystick->thumbTransform->Position().x, 400 - 182.4 + 52.8, 0.01);
}

TEST_F(TXJoystickTest, AMoveStartsWithTheFingerAlreadyDownWhereItLanded) {
    Input::Get().QueueUp(0, {100, 100});
    RunFrames(1);
    // Stays empty if onMoveStart never fires, which the assertion tells apart from wrong values.
    std::optional<std::pair<bool, Vector2>> seen;
    joystick->onMoveStart.Add([this, &seen] { seen.emplace(joystick->touchDown, joystick->joystickPos); });
    Input::Get().QueueDown(0, {300, 200});
    RunFrames(1);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->first);
    EXPECT_EQ(seen->second, Vector2(300, 200));
}

TEST_F(TXJoystickTest, InSwipeModeSpeedIsCappedAndFadesOnceTheFingerRests) {
    joystick->settings->joystickMode = JOYSTICK_MODE::SWIPE;
    joystick->settings->swipeLerp = 0.5F;
    joystick->settings->swipeMaxSpeed = 2;
    MoveTo(500);
    EXPECT_EQ(speeds.back(), 2);
    RunSeconds(0.5F);
    EXPECT_NEAR(speeds.back(), 0, 1e-3);
}

}  // namespace
}  // namespace Zelmor
