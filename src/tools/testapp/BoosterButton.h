#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class Canvas;
class TimedFXPoolObject;

/// A button on a canvas of its own that pulses while it is shown.
class BoosterButton : public Component {
public:
    Ref<Canvas> canvas;
    Ref<SceneObject> objectToHide;
    Ref<TimedFXPoolObject> boosterAtStartFX;

    void ShowButton() const;
    /// At once when `fast`, otherwise after shrinking; with `desactivate`, the canvas then goes too.
    void HideButton(bool fast, bool desactivate);
    /// Destroys the canvas.
    void Deactivate() const;
    /// Sends every booster effect back to its pool.
    void HideFX() const;

    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

}  // namespace Zelmor
