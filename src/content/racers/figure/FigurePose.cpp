/*
 * Turns a pose function into an animation clip. BakeClip calls the function once for each sample,
 * about 60 a second, and reads the tracks of all joints out of that one list of poses, so nothing
 * calls the function during play. The joint names must match those of the figure's scene objects.
 */
#include "content/racers/figure/FigurePose.h"

namespace Zelmor {
namespace {

constexpr float kSamplesPerSecond = 60;

using Poses = std::vector<FigurePose>;

// Needs at least two poses and a progress in 0..1. With 29 samples, progress 0.5 reads sample 14;
// progress 1 gives place 28, and the cap at index 27 keeps the second sample inside the list.
AnimationClip::Values Sampled(const Poses& poses, const std::function<Vector3(const FigurePose&)>& read) {
    std::vector<Vector3> samples;
    std::ranges::transform(poses, std::back_inserter(samples), read);
    return [samples = std::move(samples)](float progress) {
        const float place = progress * static_cast<float>(samples.size() - 1);
        const int index = std::min(ToInt(place), Count(samples) - 2);
        return Lerp(samples[index], samples[index + 1], place - static_cast<float>(index));
    };
}

/// `side` is -1 on the left; `fold` is -1 for a joint that bends forward.
void AddLimb(AnimationClip& clip, const Poses& poses, LimbPose FigurePose::*limb, const std::string& upperJoint,
             const std::string& lowerJoint, float side, float fold) {
    // A hanging limb goes backward under +x, hence the minus; spread turns about z, mirrored by
    // the side.
    clip.Turn(upperJoint, Sampled(poses, [=](const FigurePose& pose) {
                  return Vector3(-(pose.*limb).swing, 0, (pose.*limb).spread * side);
              }));
    clip.Turn(lowerJoint, Sampled(poses, [=](const FigurePose& pose) { return kRight * (pose.*limb).bend * fold; }));
}

// Keeps the volume: at a stretch of 0.88, width and depth grow to 1.066. The stretch must stay
// above 0.
Vector3 Stretched(const FigurePose& pose) {
    const float width = 1 / std::sqrt(pose.stretch);
    return {width, pose.stretch, width};
}

}  // namespace

AnimationClipPtr BakeClip(std::string name, float length, AnimationClip::Wrap wrap,
                          const std::function<FigurePose(float)>& movement) {
    // The length must be above 0, or there is no step to divide by. 0.46 seconds give 27.6, so 28
    // steps and 29 poses.
    const int steps = CeilToInt(length * kSamplesPerSecond);
    Poses poses;
    for (int step = 0; step <= steps; ++step)
        poses.push_back(movement(static_cast<float>(step) / static_cast<float>(steps)));

    auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
    clip->Move("Hips", Sampled(poses, &FigurePose::shift))
        .Turn("Hips", Sampled(poses, &FigurePose::hips))
        .Scale("Skeleton", Sampled(poses, Stretched))
        .Turn("Torso", Sampled(poses, &FigurePose::torso))
        .Turn("Neck", Sampled(poses, &FigurePose::head))
        .Turn("Tuft", Sampled(poses, &FigurePose::tuft))
        .Scale("Eyes", Sampled(poses, [](const FigurePose& pose) { return Vector3(1, pose.eyes, 1); }));
    AddLimb(*clip, poses, &FigurePose::leftArm, "LeftShoulder", "LeftElbow", -1, -1);
    AddLimb(*clip, poses, &FigurePose::rightArm, "RightShoulder", "RightElbow", 1, -1);
    AddLimb(*clip, poses, &FigurePose::leftLeg, "LeftHip", "LeftKnee", -1, 1);
    AddLimb(*clip, poses, &FigurePose::rightLeg, "RightHip", "RightKnee", 1, 1);
    return clip;
}

}  // namespace Zelmor
