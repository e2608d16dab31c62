#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Rigidbody;

/// The chest on the top stair: it breathes until it bursts open with coins.
class ChestAnimation : public Component {
public:
    Ref<SceneObject> chestTop;
    std::vector<Ref<Rigidbody>> chestPieces;
    Ref<SceneObject> coin3DTemplate;  // with a rigid body
    Ref<SceneObject> openSparkles;
    Ref<SceneObject> sparkles;

    void OnCreated() override;
    void OpenChest(int coins);
    void showCoins();

private:
    Vector3 localScale = kOne;
    int numberOfCoins = 0;
};

}  // namespace Zelmor
