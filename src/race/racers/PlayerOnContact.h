#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class PlayerBase;

/// Sits on a racer's body, and turns what the body touches into the racer's reactions.
class PlayerOnContact : public Component {
public:
    Ref<PlayerBase> playerBase;  // found among the parents when not set

    void OnCreated() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void ContactWithSceneObject(SceneObject& touched);
    /// A racer dies that has bumped into a wall for over a second with nothing to climb it with.
    void CheckIfPlayerCanGoForward();

private:
    void StumbleOver(SceneObject& touched);
    bool IsPinned() const;

    float maxDistance = 0;        // the farthest contact so far
    float newMaxDistance = 0;     // the latest one
    double timerOnCollision = 0;  // when the farthest was made
};

}  // namespace Zelmor
