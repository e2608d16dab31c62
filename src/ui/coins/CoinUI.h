#pragma once

#include "ui/coins/Pickable.h"

namespace Zelmor {

/// A coin of the interface, which pops into view and then flies to the counter. It moves in the world units of the
/// interface's camera.
class CoinUI : public RewardTemplate {
public:
    Ref<SceneObject> rect;          // the body that flies
    Ref<SceneObject> coinRenderer;  // the picture in it, which spins and sways
    Ref<SceneObject> particle;      // optional
    /// False while it pops or flies.
    bool isCompleted = false;
    /// From the start of a flight until the next pop.
    bool IsMoving = false;

    /// Pops in near `start`, or without `forceStartPos` near the middle of the screen. The callbacks may be empty.
    void DOScale(const SceneObject& start, Action callback, bool forceStartPos);
    /// Flies as number `index` of its burst, and then returns to its pool.
    void DOMove(const SceneObject& target, int index, Action callback);

    void OnDespawned() override;
    void OnDisable() override { OnDespawned(); }

private:
    void Spin() const;
    void Complete(const Action& callback);
    void Land(const Action& callback);
};

}  // namespace Zelmor
