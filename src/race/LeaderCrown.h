#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Opponent;
class PlayerBase;

/// Keeps the crown over whoever leads the race.
class LeaderCrown {
public:
    LeaderCrown() = default;
    /// `offset` is from the leader's body, in the leader's space.
    LeaderCrown(const Ref<SceneObject>& crown, Vector3 offset, const Ref<PlayerBase>& leader);

    void SetLeader(const Ref<PlayerBase>& leader) { _firstPlayer = leader; }
    /// The player keeps the lead on a tie, and takes it on one.
    void Update(const Ref<PlayerBase>& player, const std::vector<Ref<Opponent>>& opponents);
    /// Shrinks the crown away.
    void Dismiss() const;

private:
    void PassTo(const Ref<PlayerBase>& racer);
    void FollowLeader() const;

    Ref<SceneObject> crown;
    Vector3 crownOffset = kZero;
    Ref<PlayerBase> _firstPlayer;
    int _firstPlayerDistance = 0;
    double _minCrownTimer = 0;  // the crown stays where it is until then
};

}  // namespace Zelmor
