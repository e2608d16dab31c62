/*
 * Pins down the conventions for rotations and rounding, including their degenerate inputs.
 */
#include "engine/core/Math.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

TEST(MathTest, RotationsAreLeftHandedWithYawOutermost) {
    EXPECT_THAT(Euler(90, 0, 0) * kUp, IsNear(kForward));
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    // Pitch applies first and turns up into forward; yaw then turns that to the right.
    EXPECT_THAT(Euler(90, 90, 0) * kUp, IsNear(kRight));
}

TEST(MathTest, EulerAnglesComeBackPositiveAndDescribeTheSameRotation) {
    EXPECT_THAT(ToEuler(Euler(-20, 200, 30)), IsNear({340, 200, 30}));
    for (const Vector3& angles : {Vector3(90, 40, 10), Vector3(-90, 40, 10), Vector3(110, 0, 0), Vector3(0, 180, 0)}) {
        // At a pitch of 90 yaw and roll merge, so the angles may differ and only the rotations are
        // compared.
        EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.1F);
    }
}

TEST(MathTest, ALookRotationSurvivesAUselessUp) {
    for (const Vector3& up : {kZero, kRight, -kRight, kUp}) {
        EXPECT_THAT(LookRotation(kRight, up) * kForward, IsNear(kRight));
    }
    EXPECT_THAT(LookRotation(-kForward, kZero) * kForward, IsNear(-kForward));
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
}

TEST(MathTest, RoundingIsHalfToEvenAndDefinedForEveryFloat) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    for (const float wild : {kInfinity, -kInfinity, std::nanf(""), 3e9F}) {
        // A plain cast of such values to int would be undefined behaviour.
        EXPECT_EQ(ToInt(wild), std::numeric_limits<int>::min());
    }
}

}  // namespace
}  // namespace Zelmor
