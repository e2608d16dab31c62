#pragma once

#include <vector>

#include "engine/canvas/controls/Control.h"
#include "engine/core/Event.h"

namespace Zelmor {

class ToggleGroup;

/// A switch that a tap flips.
class Toggle final : public Control {
public:
    Event<bool> onValueChanged;
    /// Each is active only in its state. They follow at a change and when the toggle is enabled.
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;

    bool IsOn() const { return isOn; }
    /// Notifies only on a change. In a group, the toggle that was on goes off, and notifies, before this one does.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(const Ref<ToggleGroup>& newGroup);

    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(bool on, bool notifies);
    void ShowState() const;

    Ref<ToggleGroup> group;
    bool isOn = false;
};

/// At most one of its toggles is on, active or not.
class ToggleGroup final : public Component {
public:
    /// When false, the toggle that is on goes off only for another.
    bool allowSwitchOff = false;

    /// Empty when none is on.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace Zelmor
