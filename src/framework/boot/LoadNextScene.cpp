/*
 * Hides the loading object, hands the publisher a callback, and once that runs shows the object
 * again and loads the settings scene.
 */
#include "framework/boot/LoadNextScene.h"

#include "framework/flow/TXSceneManager.h"
#include "publisher/Publisher.h"

namespace Zelmor {

void LoadNextScene::StartStep() {
    if (loadingUI) loadingUI->SetActive(false);
    Publisher::OnInitFinished(Bind(this, &LoadNextScene::OnSdkStarted));
}

void LoadNextScene::OnSdkStarted() const {
    if (loadingUI) loadingUI->SetActive(true);
    TXSceneManager::LoadScene(BuildScene::kSettings);
}

}  // namespace Zelmor
