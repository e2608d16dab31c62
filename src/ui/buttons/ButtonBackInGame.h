#pragma once

#include "framework/events/NamedEvents.h"

namespace Zelmor {

/// Gives up the race, and loads the level again once an interstitial has had its turn.
class ButtonBackInGame : public Component {
public:
    Ref<TXGameEvent_OnMainSceneWillBeReloaded> _mainSceneWillBeReloaded;
    Ref<SceneObject> container;

    void OnCreated() override { OnGameStarted(false); }
    void OnGameManagerStarted() const { OnGameStarted(false); }
    void OnGameStarted(bool isStarted) const;
    void OnClickedButtonBackInGame();
    void MyIntyersitialComeBack(bool success) const;
};

}  // namespace Zelmor
