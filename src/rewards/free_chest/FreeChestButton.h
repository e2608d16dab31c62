#pragma once

#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class CanvasGroup;

/// A menu's way to the free chest, which is away for some hours after each opening. It exists only while the meta
/// features are being tested.
class FreeChestButton : public Component {
public:
    Ref<GlobalBool> gameHasStarted;
    float HoursToReset = 4;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> buttonDock;

    void OnEnable() override;

    void DisplayChest() const;
    /// Hides it instead during a race.
    void ShowButton() const { SetShown(!gameHasStarted->Get()); }
    void HideButton() const { SetShown(false); }

private:
    void SetShown(bool shown) const;
};

}  // namespace Zelmor
