/*
 * Checks easing curves at worked points, then an animation run by the clock. The animation tests
 * fill in one shared data asset, call Play() to spawn an object resting at y 5, run time forward
 * and read the pose back.
 */
#include "engine/scene/Resources.h"
#include "framework/animation/CalculationEasing.h"
#include "framework/animation/EasedAnimation.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

TEST(CalculationEasingTest, EachNameGivesItsOwnCurve) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    // Progress is not clamped for every curve: EaseInQuad at 1.5 gives 10 * 2.25 = 22.5, while
    // Linear stays at 10. EaseOutExpo at 1 gives 10 * (1 - 2^-10) = 9.9902, just short of the end.
    for (const Case& each : {Case{Ease::EaseInQuad, 1.5F, 22.5F},
                             {Ease::EaseOutQuad, 0.5F, 7.5F},
                             {Ease::EaseInOutQuint, 0.25F, 0.15625F},
                             {Ease::EaseOutExpo, 1, 9.9902F},
                             {Ease::Linear, 1.5F, 10},
                             {Ease::Spring, 0.5F, 10.5102F},
                             {Ease::EaseOutBounce, 0.5F, 7.65625F},
                             {Ease::EaseInBack, 0.42F, -1},
                             {Ease::EaseOutElastic, 0.15F, 13.5355F}}) {
        EXPECT_NEAR(CalculationEasing::GetEasingFunction(each.ease)(0, 10, each.progress), each.expected, 2e-3)
            << static_cast<int>(each.ease);
    }
    EXPECT_FALSE(CalculationEasing::GetEasingFunction(static_cast<Ease>(32)));
    EXPECT_NEAR(CalculationEasing::GetEasingFunctionDerivative(Ease::EaseInCubic)(0, 10, 0.5F), 7.5F, 0.01);
}

class EasedAnimationTest : public EngineTest {
protected:
    Ref<EasedAnimation> Play() {
        return Spawn<EasedAnimation>([&](EasedAnimation& animation) {
            animation.Owner().SetLocalPosition({0, 5, 0});
            animation.animationData = data;
        });
    }

    Ref<AnimationData> data = Resources::Create<AnimationData>("Bob");
};

TEST_F(EasedAnimationTest, WaitsThenMovesFromTheRestingPoseAndStopsWhereItIs) {
    data->beforeDelay = 0.5F;
    data->position = {.toggle = true, .yData = FloatData::PingPong(0, 2)};
    const auto animation = Play();
    RunSeconds(0.4F);
    EXPECT_EQ(animation->Owner().LocalPosition().y, 5);
    RunSeconds(0.6F);
    animation->StopAnimation();
    RunSeconds(1);
    EXPECT_NEAR(animation->Owner().LocalPosition().y, 7, 0.1);
    // The restart must measure from the resting y of 5, not from the stopped 7, or the bob would
    // end at 7.
    animation->StartAnimation();
    RunSeconds(2);
    EXPECT_NEAR(animation->Owner().LocalPosition().y, 5, 0.1);
}

// A loop of no length could repeat for ever within one frame, so returning from RunFrames is
// itself part of the check.
TEST_F(EasedAnimationTest, ALoopWithNothingToWaitForDoesNotHangTheFrame) {
    data->duration = 0;
    data->loop = true;
    data->scale = {.toggle = true, .xyzData = FloatData::PingPong(2, 2)};
    const auto animation = Play();
    RunFrames(2);
    data->duration = 1;
    RunFrames(1);
    EXPECT_EQ(animation->Owner().LocalScale(), Vector3(2));
}

}  // namespace
}  // namespace Zelmor
