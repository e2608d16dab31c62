#pragma once

#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Button;
class RVModule;

/// The menu's way to the wheel, which is away for some hours after each opening.
class ButtonWOF : public Component {
public:
    Ref<GlobalBool> gameHasStarted;
    /// On an object below this one.
    Ref<Button> m_Button;
    int m_IGButtonIndex = 0;  // of the wheel among the wrapper's modules
    float m_HoursDelay = 4;

    void OnEnable() override;

    /// Hides it instead during a race.
    void ShowButton() const;
    void HideButton() const;
    void OnClick() const;
};

/// Opens a module with no limit on how often.
class WOFButton : public Component {
public:
    Ref<RVModule> module;

    void DisplayWOF() const;
};

}  // namespace Zelmor
