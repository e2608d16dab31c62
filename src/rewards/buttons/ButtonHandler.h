#pragma once

#include "engine/canvas/controls/PointerHandlers.h"
#include "engine/core/Event.h"

namespace Zelmor {

class Button;
class Delay;

/// Beside a button, turns presses into events while the button is interactable.
class ButtonHandler : public Component, public IPointerHandler {
public:
    Ref<Button> button;
    Event<> OnClicked;
    Event<> OnDown;
    Event<> OnUp;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    bool IsInteractable() const;
};

class ButtonStandard : public ButtonHandler {};

/// Starts a countdown whenever it appears.
class ButtonDelayed : public ButtonStandard {
public:
    Ref<Delay> delay;

    void OnEnable() override;
    void OnDisable() override;
};

/// Logs the clicks of a button.
class ButtonStandardDemo : public Component {
public:
    Ref<ButtonStandard> buttonStandard;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonClick() const;
};

}  // namespace Zelmor
