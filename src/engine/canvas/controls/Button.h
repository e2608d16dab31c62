/*
 * Turns a click into `onClick`, if the button is still interactable when the click arrives.
 */
#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/core/Event.h"

namespace Zelmor {

class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace Zelmor
