#pragma once

#include <string>
#include <string_view>

#include "framework/scene_switches/SceneSwitches.h"

// Small components that set a model up.
namespace Zelmor {

class Animator;

/// Lets the particles on and below its object play while the game's time stands still.
class SimulateDeltaTime : public Component {
public:
    void OnCreated() override;
};

/// Steadies the joints below it, by solving each as if its two bodies weighed the same.
class NormalizeMass : public Component {
public:
    void StartStep() override;
};

class SkinScale : public Component {
public:
    float scale = 1.25F;
};

/// Freezes a figure in one frame of a clip, for its portrait.
class AnimationPoseForIcon : public Component {
public:
    std::string poseAnimation = "Jump_Up";
    float time = 0;

    static void setAnimationFrame(const Ref<Animator>& animator, std::string_view animationName,
                                  float normalizedAnimationTime);
};

class EndScript : public Component {};

class Destroyer : public DestroyerBase {};

}  // namespace Zelmor
