#include "content/framework/GameFlow.h"
#include "content/scenes/MainSceneBuilders.h"
#include "framework/flow/IGameManager.h"

namespace Zelmor {
namespace {

class EmptyLevel : public IGameManager {
public:
    void OnCreated() override { DOAwake(); }
};

}  // namespace

void BuildGameScene() {
    AddStreak();
    WireGameManager(SceneObject::Create("Game Manager")->AddComponent<EmptyLevel>());
}

}  // namespace Zelmor
