/*
 * Hides its container on a click and asks for an interstitial, whose callback tracks the event and
 * reloads the scene whatever the result.
 */
#include "ui/buttons/ButtonBackInGame.h"

#include "engine/scene/SceneObject.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/services/TXAnalytics.h"
#include "framework/services/TXQuennet.h"

namespace Zelmor {

void ButtonBackInGame::OnGameStarted(bool isStarted) const {
    container->SetActive(isStarted);
}

void ButtonBackInGame::OnClickedButtonBackInGame() {
    TXQuennet::ShowInterstitial(Bind(this, &ButtonBackInGame::MyIntyersitialComeBack));
    container->SetActive(false);
}

void ButtonBackInGame::MyIntyersitialComeBack(bool /*success*/) const {
    TXAnalytics::TrackCustomEvent("ButtonBackInGame", {}, "custom");
    // Raised before the reload, while listeners in the present scene can still react.
    _mainSceneWillBeReloaded->Raise();
    TXSceneManager::ReLoadScene();
}

}  // namespace Zelmor
