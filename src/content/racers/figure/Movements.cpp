/*
 * Computes the figure's poses as plain functions of progress, with no state kept between calls.
 * Waves, hops and eased steps drive the angles, and small phase offsets let the head, arms or tuft
 * trail the body. Poses for looping clips return at 1 to what they were at 0, give or take full
 * turns, so the loop has no seam. LookAround, Dash and Stumble start from another movement and
 * overwrite some of its fields.
 */
#include "content/racers/figure/Movements.h"

namespace Zelmor {
namespace {

constexpr float kShut = 0.15F;
constexpr float kHappy = 0.4F;
constexpr float kStartled = 1.25F;

/// -1..1, once in a lap.
float Wave(float laps) {
    return std::sin(laps * 2 * kPi);
}

/// 0..1..0 like a bouncing ball, once in a lap.
float Hop(float laps) {
    return std::abs(std::sin(laps * kPi));
}

/// Eases from 0 to 1 between two moments.
float Rise(float t, float from, float to) {
    // Stays at 0 before `from` and at 1 after `to`, so the difference of two makes a pulse or a
    // plateau.
    return glm::smoothstep(from, to, t);
}

/// 0..1..0 between two moments.
float Arch(float t, float from, float to) {
    return Hop(InverseLerp(from, to, t));
}

/// Bends the knees by an angle, with the feet staying where they stand.
void Crouch(FigurePose& pose, float degrees) {
    constexpr float kLegLength = 0.44F;
    // Thigh forward by the angle and knee back by twice as much leave the shin leaning equally the
    // other way, so the foot stays under the hip. It adds to the pose, so call it last; it is
    // exact only for legs without swing or bend.
    for (LimbPose* leg : {&pose.leftLeg, &pose.rightLeg}) {
        leg->swing += degrees;
        leg->bend += 2 * degrees;
    }
    // At 38 degrees the cosine is 0.788, so the hips sink by 0.093.
    pose.shift.y -= kLegLength * (1 - std::cos(degrees * kDegreesToRadians));
}

LimbPose RunningLeg(float t) {
    // The bend runs ahead of the swing: the knee folds most, to 105 degrees, while the leg comes
    // forward, and never opens beyond 5.
    return {20 + 55 * Wave(t), 3, 55 + 50 * Wave(t + 0.3F)};
}

LimbPose RunningArm(float t) {
    return {5 + 58 * Wave(t), 24, 72 + 22 * Wave(t)};
}

}  // namespace

FigurePose Movements::Breathe(float t) {
    // Three breaths in a loop. Arms, head and tuft follow 0.1, 0.15 and 0.3 of a breath later, and
    // the knees straighten from 17 to 3 degrees with the breath.
    const float breath = Wave(3 * t);
    const LimbPose arm{4, 24 + 3 * Wave(3 * t - 0.1F), 22 + 6 * breath};
    FigurePose pose{.stretch = 1 + 0.015F * breath,
                    .torso = {0, 4 * Wave(t), 0},
                    .head = {-2 + 2 * Wave(3 * t - 0.15F), 5 * Wave(t), 3 * Wave(t + 0.2F)},
                    .tuft = {8 * Wave(3 * t - 0.3F), 0, 6 * Wave(t)},
                    .eyes = Lerp(1.0F, kShut, Arch(t, 0.7F, 0.76F)),
                    .leftArm = arm,
                    .rightArm = arm,
                    .leftLeg = {0, 5},
                    .rightLeg = {0, 5}};
    Crouch(pose, 10 - 7 * breath);
    return pose;
}

FigurePose Movements::LookAround(float t) {
    // Doubled and cut off, the wave holds at each side for a third of the loop, from 1/12 to 5/12
    // on the right. Head and torso add up to 45 degrees there.
    const float look = Clamp(2 * Wave(t), -1, 1);
    FigurePose pose = Breathe(t);
    pose.torso.y = 15 * look;
    pose.head.y = 30 * look;
    return pose;
}

FigurePose Movements::Run(float t) {
    // Two hops in a loop, one for each step. The head turns against the torso to keep facing
    // ahead, and each arm swings with the opposite leg.
    const float flight = Hop(2 * t + 0.05F);
    return {.shift = {0, -0.03F + 0.17F * flight, 0},
            .stretch = 0.96F + 0.07F * flight,
            .hips = {15, 0, 0},
            .torso = {0, -14 * Wave(t), 3 * Wave(t + 0.25F)},
            .head = {-11 + 4 * Wave(2 * t + 0.1F), 10 * Wave(t), -5 * Wave(t + 0.15F)},
            .tuft = {-22 + 22 * Wave(2 * t + 0.4F), 0, 10 * Wave(t)},
            .leftArm = RunningArm(t + 0.5F),
            .rightArm = RunningArm(t),
            .leftLeg = RunningLeg(t),
            .rightLeg = RunningLeg(t + 0.5F)};
}

FigurePose Movements::Dash(float t) {
    FigurePose pose = Run(t);
    pose.hips.x = 30;
    // Gives back most of the extra 15 degrees of the hips, so that it still looks ahead.
    pose.head.x -= 12;
    pose.leftArm = pose.rightArm = {-60 + 6 * Wave(2 * t), 30, 5};
    return pose;
}

FigurePose Movements::Climb(float t) {
    const auto arm = [](float lap) {
        return LimbPose{88 + 48 * Wave(lap), 36 + 8 * Wave(lap), 42 - 32 * Wave(lap + 0.1F)};
    };
    const auto leg = [](float lap) { return LimbPose{55 + 42 * Wave(lap), 14, 62 + 50 * Wave(lap + 0.05F)}; };
    return {.shift = {0.04F * Wave(t), 0.04F * Wave(2 * t), -0.28F},
            .hips = {12, 0, 0},
            .torso = {0, -12 * Wave(t), 7 * Wave(t)},
            .head = {-26, 8 * Wave(t), -7 * Wave(t - 0.1F)},
            .tuft = {-15, 0, 22 * Wave(t - 0.25F)},
            .leftArm = arm(t + 0.5F),
            .rightArm = arm(t),
            .leftLeg = leg(t),
            .rightLeg = leg(t + 0.5F)};
}

FigurePose Movements::Flail(float t) {
    const auto arm = [](float lap) { return LimbPose{10, 100 + 26 * Wave(lap), 25 + 20 * Wave(lap + 0.25F)}; };
    const auto leg = [](float lap) { return LimbPose{22 + 42 * Wave(lap), 16, 50 + 40 * Wave(lap + 0.25F)}; };
    return {.stretch = 1.04F,
            .hips = {6, 0, 0},
            .torso = {-6, 0, 5 * Wave(t)},
            .head = {10, 0, -5 * Wave(t - 0.1F)},
            .tuft = {12 * Wave(2 * t), 0, 15 * Wave(t)},
            .eyes = kStartled,
            .leftArm = arm(t + 0.5F),
            .rightArm = arm(t),
            .leftLeg = leg(t),
            .rightLeg = leg(t + 0.5F)};
}

FigurePose Movements::Ride(float t) {
    const float sway = Wave(t);
    // Pitches of 20, -4 and -18 leave the head almost level, and it and the arms tilt against the
    // torso's sway as if to balance.
    return {.hips = {20, 0, 0},
            .torso = {-4, 0, 7 * sway},
            .head = {-18, 0, -8 * Wave(t - 0.1F)},
            .tuft = {-40 + 10 * Wave(3 * t), 0, 0},
            .leftArm = {0, 98 + 12 * sway, 12},
            .rightArm = {0, 98 - 12 * sway, 12},
            .leftLeg = {55 + 8 * sway, 12, 85},
            .rightLeg = {-8 - 8 * sway, 12, 45 + 12 * Wave(2 * t)}};
}

FigurePose Movements::Toboggan(float t) {
    const float sway = Wave(t);
    // The hips sink from 0.54 to 0.14, and the torso reaches 0.13 below them, so it sits just
    // above the ground.
    return {.shift = {0, -0.4F + 0.015F * Wave(4 * t), 0},
            .torso = {-16, 0, 8 * sway},
            .head = {8, 0, 7 * Wave(t - 0.15F)},
            .tuft = {-45 + 10 * Wave(4 * t), 0, 0},
            .eyes = kHappy,
            .leftArm = {-10, 120 + 10 * Wave(2 * t), 10},
            .rightArm = {-10, 120 - 10 * Wave(2 * t), 10},
            .leftLeg = {95 + 8 * Wave(2 * t), 18, 5},
            .rightLeg = {95 - 8 * Wave(2 * t), 18, 5}};
}

FigurePose Movements::Dive(float t) {
    const LimbPose arm{-8, 28, 5};
    // Laid flat about the hips, the body would reach far ahead; 0.5 backward brings it over the
    // origin again.
    return {.shift = {0, -0.05F, -0.5F},
            .hips = {82, 0, 0},
            .torso = {0, 14 * Wave(t), 0},
            .head = {-40, 0, 0},
            .tuft = {-55 + 10 * Wave(3 * t), 0, 0},
            .leftArm = arm,
            .rightArm = arm,
            .leftLeg = {14 * Wave(2 * t), 4, 15},
            .rightLeg = {-14 * Wave(2 * t), 4, 15}};
}

FigurePose Movements::Stumble(float t) {
    // The jolt throws it back until 0.12 and is gone at 0.4, while the forward lurch starts at 0.2
    // and peaks at 0.6, so the two blend.
    const float jolt = Rise(t, 0, 0.12F) - Rise(t, 0.12F, 0.4F);
    const float lurch = Arch(t, 0.2F, 1);
    FigurePose pose = Flail(2 * t);
    pose.shift.y = 0.15F * Arch(t, 0, 0.35F) - 0.08F * lurch;
    pose.stretch = 1 - 0.12F * jolt;
    pose.hips.x = 10 + 24 * lurch;
    // One and a half waves, so that the sway is back at 0 at the end.
    pose.torso = {-35 * jolt + 14 * lurch, 0, 14 * Wave(1.5F * t)};
    pose.head = {-20 * jolt - 15 * lurch, 18 * Wave(2 * t), 0};
    pose.tuft.x = 45 * Wave(2 * t);
    pose.eyes = Lerp(kStartled, kShut, jolt);
    return pose;
}

FigurePose Movements::Collapse(float t) {
    // Squared, so that the fall gains speed: at 0.21, half its time, it is a quarter done.
    const float fall = InverseLerp(0, 0.42F, t) * InverseLerp(0, 0.42F, t);
    const float bounce = Arch(t, 0.42F, 0.66F) + 0.3F * Arch(t, 0.66F, 0.8F);
    const float kick = Arch(t, 0.2F, 0.85F);
    const float limp = Rise(t, 0.6F, 1);
    const LimbPose arm{40 * (1 - limp) - 18 * limp, Lerp(115.0F, 80, limp), 35 * (1 - limp)};
    return {.shift = {0, 0.3F * Arch(t, 0, 0.42F) - 0.27F * fall + 0.13F * bounce, -0.2F * Rise(t, 0, 0.6F)},
            .hips = {-76 * fall + 8 * bounce, 0, 0},
            .head = {-20 * (1 - fall) + 12 * bounce, 28 * limp, 0},
            .tuft = {50 * kick - 45 * limp, 0, 0},
            .eyes = Lerp(kStartled, kShut, Rise(t, 0.38F, 0.45F)),
            .leftArm = arm,
            .rightArm = arm,
            .leftLeg = {65 * kick + 6 * fall, 24 * fall, 20 * kick},
            .rightLeg = {45 * kick + 35 * limp, 18 * fall, 55 * limp}};
}

FigurePose Movements::Leap(float t) {
    return {.shift = {0, 0.35F * Hop(t), 0},
            .torso = {0, 0, 6},
            .head = {-6, 0, 6},
            .tuft = {0, 0, -15},
            .leftArm = {-15, 45, 60},
            .rightArm = {-15, 125, 15},
            .leftLeg = {60, 10, 85},
            .rightLeg = {-12, 10, 30}};
}

FigurePose Movements::Flip(float t) {
    // The tuck is 0 at both ends and a full turn looks like none, so the clip ends in the pose it
    // began with.
    const float tuck = Hop(t);
    const LimbPose arm{70 * tuck, 25, 60 * tuck};
    const LimbPose leg{100 * tuck, 8, 115 * tuck};
    return {.shift = {0, 1.6F * tuck, 0},
            .hips = {360 * Rise(t, 0.05F, 0.95F), 0, 0},
            .head = {20 * tuck, 0, 0},
            .leftArm = arm,
            .rightArm = arm,
            .leftLeg = leg,
            .rightLeg = leg};
}

FigurePose Movements::Cartwheel(float t) {
    // Opens by 0.2 and closes from 0.8, so the limbs are wide while the body rolls over to its
    // left.
    const float open = Rise(t, 0, 0.2F) - Rise(t, 0.8F, 1);
    const LimbPose arm{0, 25 + 95 * open};
    const LimbPose leg{0, 5 + 35 * open};
    return {.shift = {0, 1.3F * Hop(t), 0},
            .hips = {0, 0, 360 * Rise(t, 0.05F, 0.95F)},
            .leftArm = arm,
            .rightArm = arm,
            .leftLeg = leg,
            .rightLeg = leg};
}

FigurePose Movements::Cheer(float t) {
    // Two jumps in a loop, each a squat for the first 0.3 of the beat and a leap for the rest.
    const float beat = Repeat(2 * t, 1);
    const float jump = Arch(beat, 0.3F, 1);
    const float squat = Arch(beat, 0, 0.3F);
    const LimbPose arm{-10, 45 + 85 * std::sqrt(jump), 80 * (1 - jump)};
    const LimbPose leg{0, 6 + 30 * jump, 30 * jump};
    // The offset of 0.075 lines the turn up with the jumps: they peak at t 0.325 and 0.825, where
    // the wave is 1 and -1, so it faces one side, then the other, and straight ahead deep in the
    // squat.
    FigurePose pose{.shift = {0, 0.65F * jump, 0},
                    .stretch = 1 + 0.08F * jump - 0.12F * squat,
                    .hips = {0, 18 * Wave(t - 0.075F), 8 * Wave(t - 0.075F) * jump},
                    .head = {10 * squat - 14 * jump, 0, 0},
                    .tuft = {30 * Wave(beat + 0.2F), 0, 0},
                    .eyes = Lerp(1.0F, kHappy, jump),
                    .leftArm = arm,
                    .rightArm = arm,
                    .leftLeg = leg,
                    .rightLeg = leg};
    Crouch(pose, 38 * squat);
    return pose;
}

FigurePose Movements::Boogie(float t) {
    const float swing = Wave(4 * t);
    // Steepened by 4 and cut off, the wave becomes a switch: 1 for most of the first half, 0 for
    // most of the second, with a quick change between.
    const float right = 0.5F + 0.5F * Clamp(4 * Wave(t), -1, 1);
    const auto arm = [t](float pointing) {
        return LimbPose{Lerp(-20.0F, 0, pointing), Lerp(50.0F, 112 + 18 * Wave(4 * t), pointing), 95 * (1 - pointing)};
    };
    // The legs spread against the sway, 39 and -15 degrees at its far end, so the feet stay
    // roughly in place while the hips move 0.13.
    FigurePose pose{.shift = {0.13F * swing, 0, 0},
                    .hips = {0, 36 * (0.5F - right), 12 * swing},
                    .torso = {0, 0, 3 * swing},
                    .head = {6 * Wave(8 * t), 50 * (right - 0.5F), -16 * Wave(4 * t - 0.1F)},
                    .tuft = {0, 0, 35 * Wave(4 * t - 0.35F)},
                    .leftArm = arm(1 - right),
                    .rightArm = arm(right),
                    .leftLeg = {0, 12 + 27 * swing},
                    .rightLeg = {0, 12 - 27 * swing}};
    Crouch(pose, 30 - 24 * Hop(8 * t));
    return pose;
}

FigurePose Movements::Twirl(float t) {
    const float spin = Rise(t, 0.6F, 0.9F);
    const float aloft = Arch(t, 0.6F, 0.9F);
    // Four kicks of 0.15 each, the left leg first. At 0.6 two laps are done and the wave is 0, so
    // the spin takes over without a jerk.
    const float kick = t < 0.6F ? Wave(t / 0.3F) : 0;
    const auto leg = [aloft](float lift) { return LimbPose{75 * std::max(lift, 0.0F), 10, 50 * aloft}; };
    FigurePose pose{.shift = {0, 0.14F * std::abs(kick) + 0.55F * aloft, 0},
                    .stretch = 1 + 0.08F * aloft - 0.14F * Arch(t, 0.9F, 1),
                    .hips = {0, 720 * spin + 16 * kick, 0},
                    .torso = {-8 * std::abs(kick), 0, 10 * kick},
                    .head = {-8 * aloft, 0, 10 * kick},
                    .tuft = {-30 * aloft, 0, -30 * kick},
                    .eyes = Lerp(1.0F, kHappy, aloft),
                    .leftArm = {0, 85 + 30 * kick + 35 * aloft, 20},
                    .rightArm = {0, 85 - 30 * kick + 35 * aloft, 20},
                    .leftLeg = leg(kick),
                    .rightLeg = leg(-kick)};
    // The leap ends at 0.9 after two full turns; the knees then give and straighten again by 1,
    // ready for the next loop.
    Crouch(pose, 35 * Arch(t, 0.9F, 1));
    return pose;
}

}  // namespace Zelmor
