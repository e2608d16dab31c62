#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "race/planks/Ladder.h"

namespace Zelmor {

class PlayerBase;

/// A finished ladder. It tips forward with its racer on it, and bursts into loose pieces when it strikes the track. It
/// may fall again as the racer's next ladder once it has broken.
class Stick : public Component {
public:
    /// In seconds.
    static float FallDuration(int rungs, bool isQuick);

    /// Tips the rider's latest ladder, or breaks it at once when asked to or when it has no room.
    void Fall(const Ref<PlayerBase>& rider, bool breakStick);
    /// Does nothing to a ladder that has broken already.
    void BreakStick();
    /// Falls on without the rider, and breaks with no word to it.
    void LetGo() { player = nullptr; }
    bool IsFalling() const { return active; }
    /// Makes room for a ladder of so many rungs.
    void ReserveRungs(int rungs) { colliders.reserve(rungs); }

    void PhysicsStep() override;

private:
    void FuseRungs();
    bool IsPerfect() const;
    void RewardPerfect();
    bool CanTip() const;
    void Tip();

    Ref<PlayerBase> player;
    Ladder ladder;
    std::vector<Ref<Collider>> colliders;
    Tween tween;
    float overlapRadius = 0;
    bool active = false;
};

}  // namespace Zelmor
