/*
 * Gives the crown to the racer with the greatest distance, counted in whole units, and moves it
 * smoothly after that racer. Each change of leader records the distance reached and starts a short
 * wait, so that the crown does not flicker between close rivals.
 */
#include "race/LeaderCrown.h"

#include "engine/core/Time.h"
#include "race/racers/Opponent.h"

namespace Zelmor {
namespace {

constexpr double kShortestReign = 0.25;  // seconds
constexpr float kFollowShare = 0.25F;    // per frame
constexpr float kLeadAhead = 0.25F;      // makes up for the lag at a run

}  // namespace

LeaderCrown::LeaderCrown(const Ref<SceneObject>& crown, Vector3 offset, const Ref<PlayerBase>& leader)
    : crown(crown), crownOffset(offset), _firstPlayer(leader), _minCrownTimer(Time::Now()) {}

void LeaderCrown::Update(const Ref<PlayerBase>& player, const std::vector<Ref<Opponent>>& opponents) {
    if (_minCrownTimer < Time::Now()) {
        // Each pass raises the mark for the next racer: from 40, a player at 41 takes the crown,
        // an opponent at 41 does not, and one at 43 does.
        if (ToInt(player->totalDistance) >= _firstPlayerDistance) PassTo(player);
        for (const Ref<Opponent>& opponent : opponents) {
            if (ToInt(opponent->totalDistance) > _firstPlayerDistance) PassTo(opponent);
        }
    }
    if (crown->IsActiveSelf() && _firstPlayer) FollowLeader();
}

void LeaderCrown::PassTo(const Ref<PlayerBase>& racer) {
    _firstPlayer = racer;
    _firstPlayerDistance = ToInt(racer->totalDistance);
    _minCrownTimer = Time::Now() + kShortestReign;
}

void LeaderCrown::FollowLeader() const {
    const SceneObject& leader = _firstPlayer->Owner();
    const Vector3 overhead = leader.TransformPoint(_firstPlayer->playerTransform->LocalPosition() + crownOffset);
    // A quarter of the remaining gap is closed each frame: 1, then 0.75, then 0.56.
    crown->SetPosition(Lerp(crown->Position(), overhead + leader.Forward() * kLeadAhead, kFollowShare));
    crown->SetRotation(Lerp(crown->Rotation(), leader.Rotation(), kFollowShare));
}

void LeaderCrown::Dismiss() const {
    if (!crown || !crown->IsActiveSelf()) return;
    Tween::Scale(crown, 0, 0.25F).Ease(Easing::OutSine).OnComplete(Bind(crown, &SceneObject::SetActive, false));
}

}  // namespace Zelmor
