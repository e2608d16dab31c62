#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/controls/PointerHandlers.h"
#include "engine/core/Color.h"

namespace Zelmor {

class Image;

/// Something that a finger works. It is hit through the graphics on and under its object.
class Control : public CanvasElement, public IPointerHandler {
public:
    bool interactable = true;
    /// Its main picture, if it has one.
    Ref<Image> image;
    /// These multiply everything on and under its object: while it is held, and while `interactable` is false.
    Color pressedTint{0.86F, 0.86F, 0.9F, 1};
    Color disabledTint = kWhite;

    /// Enabled and interactable, under groups that allow it.
    bool IsInteractable() const;

    void PassDown(CanvasContext& context) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override { isPressed = false; }

private:
    bool isPressed = false;
};

}  // namespace Zelmor
