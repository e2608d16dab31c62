#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

class PlayerBase;
class Rigidbody;

/// A finished ladder. It tips forward with its racer on it, and bursts into loose pieces when it strikes the track.
class Stick : public Component {
public:
    /// In seconds.
    static float FallDuration(int rungs);
    /// Turns a rung into debris that racers pass through.
    static Ref<Rigidbody> Loosen(Collider& rung);

    void Init(const Ref<PlayerBase>& rider) { player = rider; }
    void Fall(const Ref<PlayerBase>& rider, bool breakStick);
    /// Does nothing to a ladder that has broken already.
    void BreakStick();

    void PhysicsStep() override;

private:
    void FuseRungs();
    bool IsPerfect() const;
    void RewardPerfect();
    bool CanTip() const;
    void Tip();

    Ref<PlayerBase> player;
    std::vector<Ref<Collider>> colliders;
    std::vector<Vector3> overlapList;
    Tween tween;
    float overlapRadius = 0.1F;
    bool active = false;
};

}  // namespace Zelmor
