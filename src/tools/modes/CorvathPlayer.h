#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class AnimationManager;
class Animator;
class Rigidbody;
class TrailRenderer;

namespace Corvath {

/// A runner that plays each kind of clip in turn, falls limp as a ragdoll and comes back at its last checkpoint. A kind
/// with no clips plays nothing.
class Player : public Component {
public:
    Ref<AnimationManager> animationManager;
    Ref<Rigidbody> body;
    Ref<Collider> col;
    std::vector<Ref<TrailRenderer>> trails;
    /// Each has its collider on its own object.
    std::vector<Ref<Rigidbody>> ragdollRigidbodies;
    float radiusColExplosion = 0;
    float powerColExplosion = 0;

    void StartStep() override;

    /// Plays the clip so that it lasts `duration` seconds.
    void SetParkourAnim(float duration);
    void SetSprintAnim();
    /// Turns round and dances the dance of this level, counted from 1.
    void Danse(int level);
    void SetGradiantColor(Color color) const;

    /// Makes this place the checkpoint, and stands upright and still.
    void PrepareMove();
    void ActiveRagdoll() const;
    void Respawn();
    /// If something of the ground layer touches `position`, throws the loose bodies around it into the air.
    void DOFixedUpdate(Vector3 position) const;

private:
    struct Limb {
        Ref<Rigidbody> body;
        Ref<Collider> collider;
        Vector3 localPosition;
        Quaternion localRotation;
    };

    Animator& GetAnimator() const;
    void SetIdleAnim();
    /// At its own pace, unless it is given a duration.
    void PlayNext(const std::vector<std::string>& clips, int& counter, std::optional<float> duration = {});
    Routine FixAnimatorSpeed() const;
    void StandStill() const;
    void StiffenLimbs() const;

    std::vector<Limb> limbs;
    Vector3 checkpointPosition = kZero;
    int idleCount = 0;
    int parkourCount = 0;
    int sprintCount = 0;
};

}  // namespace Corvath
}  // namespace Zelmor
