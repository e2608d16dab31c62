#pragma once

#include <vector>

#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class Image;
class PanelNewItemUnlockedControllerSO;
class Text;

/// A popup that shows an item turning in front of turning rays, with a fanfare.
class PanelNewItemUnlocked : public Component {
public:
    Ref<Text> text;
    Ref<SceneObject> container;
    Ref<PanelNewItemUnlockedControllerSO> controller;
    Ref<SceneObject> containerGO;
    std::vector<Ref<Image>> radialImages;
    Ref<SceneObject> objectToShowParent;
    Ref<TXGameEvent> OnCloseUnlockPopup;

    void StartStep() override;
    void Show(const Ref<SceneObject>& objectToShow, const std::string& itemType);
    void Close();

private:
    void TurnRays() const;

    Ref<SceneObject> instantiateObjectToShow;
};

}  // namespace Zelmor
