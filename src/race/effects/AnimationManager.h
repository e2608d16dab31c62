#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class Animator;

/// Clips by the name of the animator state that plays them.
struct AnimationLists {
    std::vector<std::string> SPRINT_ANIMS;
    std::vector<std::string> IDLE_ANIMS;
    std::vector<std::string> PARKOUR_ANIMS;
    std::vector<std::string> DANCE_ANIM;
};

class AnimationManagerSO : public Asset, public AnimationLists {};

/// Plays a racer's clips: a dance at random, the other kinds in turn. An empty list plays nothing.
class AnimationManager : public Component {
public:
    Ref<AnimationManagerSO> animationManagerSO;
    Ref<Animator> animator;

    void OnCreated() override;
    void ShuffleLists();
    const AnimationLists& Clips() const { return clips; }

    void SetIdleAnim();
    /// Plays the clip so that it lasts `duration` seconds.
    void SetParkourAnim(float duration);
    void SetSprintAnim();
    /// Both hold the pose for a moment first.
    void SetDanceAnim();
    void SetSprint();

private:
    void Play(const std::string& clip) const;
    Routine PlayAfterPause(std::string clip, float pause) const;

    AnimationLists clips;
    int idleCount = 0;
    int parkourCount = 0;
    int sprintCount = 0;
};

}  // namespace Zelmor
