#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class BoxCollider;
class EndScoreCube;
class Level;

/// Names the first racer that enters it the winner, sends it climbing, and builds the score stairs behind it.
class LevelEnd : public Component {
public:
    /// What each stair pays, bottom first, in a level that holds `planks` and takes `planksNeeded`.
    static std::vector<int> StairMultipliers(int planks, int planksNeeded, float scale, bool isNewEnd);

    Ref<SceneObject> scoreCubeTemplate;
    Ref<SceneObject> scoreCubeChestTemplate;
    Ref<SceneObject> scoreCubesParent;
    Ref<SceneObject> startBezierNode;
    Ref<SceneObject> endBezierNode;  // moved out beyond the stairs
    Ref<SceneObject> levelLimit;     // put 10 beyond the top stair
    std::vector<MaterialPtr> cubesMaterials;
    Ref<BoxCollider> triggerSpeedUpIncrease;  // made as wide as the track
    Ref<SceneObject> confettis;
    Ref<GlobalFloat> progressionPlayerPourcent;
    Ref<Component> updateEventListener;  // the one that calls OnUpdate

    /// An opponent's copy gets no stairs and no contacts, only a path that is long enough.
    void Init(const Level& level, float scale, bool isPlayer);
    void Clear();
    const std::vector<Ref<EndScoreCube>>& endScoreCubeList() const { return stairs; }

    /// Shows the labels once the player is near, a stair a frame.
    void OnUpdate(bool gameIsStarted);
    void DesactivateAllTexts();

    void OnTriggerEnter(Collider& other) override;

private:
    void LengthenOpponentsPath(int stairCount, float scale) const;
    void BuildStairs(const std::vector<int>& multipliers, float scale);

    std::vector<Ref<SceneObject>> instantiated;
    std::vector<Ref<EndScoreCube>> stairs;
    int labelledStairs = 0;
};

}  // namespace Zelmor
