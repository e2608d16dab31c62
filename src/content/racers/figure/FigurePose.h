#pragma once

#include <functional>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace Zelmor {

/// In degrees, from hanging straight down.
struct LimbPose {
    float swing = 0;   // forward
    float spread = 0;  // away from the body
    float bend = 0;    // of the elbow or the knee
};

/// Euler angles, each on top of the one before: +x bows forward.
struct FigurePose {
    Vector3 shift = kZero;  // of the hips, from where they stand
    float stretch = 1;      // taller and thinner above 1
    Vector3 hips = kZero;   // the pack follows these, so a racing pose only pitches them
    Vector3 torso = kZero;
    Vector3 head = kZero;
    Vector3 tuft = kZero;
    float eyes = 1;  // how far open
    LimbPose leftArm;
    LimbPose rightArm;
    LimbPose leftLeg;
    LimbPose rightLeg;
};

/// Samples a movement, given as the pose for each progress in 0..1, into a clip for the figure's joints.
AnimationClipPtr BakeClip(std::string name, float length, AnimationClip::Wrap wrap,
                          const std::function<FigurePose(float)>& movement);

}  // namespace Zelmor
