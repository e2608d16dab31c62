#include "framework/scene_switches/SceneSwitches.h"

#include "engine/render/Renderer.h"
#include "framework/flow/TXSceneManager.h"

namespace Zelmor {

void DisableIf::FrameStep() {
    if (condition->value) {
        Owner().SetActive(false);
    } else {
        SetEnabled(false);
    }
}

void SceneObjectsToActivateAtStart::StartStep() {
    for (const auto& object : toActivate) object->SetActive(true);
}

void SceneObjectsToDesactivateAtStart::StartStep() {
    for (const auto& object : toDesactivate) object->SetActive(false);
}

void DisableScriptIfOldDevice::OnCreated() {
    for (const auto& script : scripts) {
        if (script && isOldDevice->value) script->SetEnabled(false);
    }
    SetEnabled(false);
}

void DisableRendererAtStart::OnCreated() {
    myRenderer->SetEnabled(false);
}

void EmptySceneScript::StartStep() {
    TXSceneManager::LoadFirstScene();
}

void FakeScene::OnCreated() {
    TXSceneManager::LoadScene(BuildScene::kSettings);
}

}  // namespace Zelmor
