#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Plank;
class PlayerBase;
class Renderer;

/// The planks that a racer carries, and those that it has laid as the rungs of its latest ladder.
class BackPack : public Component {
public:
    Ref<GlobalBool> buildLadderInsteadOfStick;
    Ref<SceneObject> planksParent;
    Ref<SceneObject> backPackParent;  // all that the jetpack replaces
    Ref<SceneObject> jetpackTransform;
    std::vector<Ref<Renderer>> renderers;  // of the pack itself
    float distanceBetweenPlanks = 1;
    int plankRows = 3;

    Ref<PlayerBase> player;
    bool startLadder = false;  // a ladder is being laid

    void StartStep() override;

    int PlanksCount() const { return Count(planks); }
    /// The planks that the player has collected in this level.
    int Score() const { return score; }

    /// One frame of swaying after the anchor on the racer's figure.
    void Follow(const SceneObject& anchor);

    void CollectPlank(Plank& plank);
    /// Lays the newest plank as the next rung under `parent`, if `position` is a rung's distance from the last one.
    bool PutPlank(Vector3 position, const Ref<SceneObject>& parent, float plankRotationX = 0);
    /// Lets what is left of the previous ladder fall, and forgets it.
    void ActivateReleasedPlanks();
    /// Knocks out this plank and all above it.
    void RemovePlank(const Plank& plank);
    void DeadBackPack();

    void ActivateJetpack() { ShowJetpack(true); }
    void DeactivateJetpack() { ShowJetpack(false); }

private:
    void ShowJetpack(bool show);
    void DropFrom(int index);

    std::vector<Ref<Plank>> planks;  // oldest first
    std::vector<Ref<Plank>> releasedPlanks;
    int score = 0;
    Vector3 _localScale = kOne;  // of the latest plank, as it lay on the ground
    Vector3 _lastSpawn = kZero;  // carries over from one ladder to the next
    Vector3 _localLastSpawn = kZero;
    Ref<SceneObject> _lastSpawnTransform;
};

}  // namespace Zelmor
