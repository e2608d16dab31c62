/*
 * Flips a state on a tap and keeps the toggles of a group exclusive. State changes go through
 * `Set`, which switches the group's active toggle off before it shows and announces its own state.
 */
#include "engine/canvas/controls/Toggle.h"

namespace Zelmor {

void Toggle::SetGroup(const Ref<ToggleGroup>& newGroup) {
    if (group) std::erase(group->toggles, this);
    group = newGroup;
    if (!group) return;
    // Looked up before this toggle joins the list, or it could find itself. If both are on, the
    // newcomer wins.
    const auto rival = group->ActiveToggle();
    std::erase_if(group->toggles, [](const Ref<Toggle>& toggle) { return !toggle; });
    group->toggles.emplace_back(this);
    if (isOn && rival) rival->SetIsOn(false);
}

void Toggle::OnEnable() {
    // A copy of a toggle points to the group of its original without being in it.
    if (group && std::find(group->toggles.begin(), group->toggles.end(), this) == group->toggles.end()) SetGroup(group);
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notifies) {
    if (on == isOn) return;
    const auto rival = group ? group->ActiveToggle() : nullptr;
    isOn = on;
    // Refuses to switch off the last active toggle, without notifying. A rival may go off because
    // the toggle replacing it is already on by then.
    if (!on && group && !group->allowSwitchOff && !group->ActiveToggle()) {
        isOn = true;
        return;
    }
    if (on && rival) rival->Set(false, notifies);
    ShowState();
    if (notifies) onValueChanged.Invoke(on);
}

void Toggle::ShowState() const {
    if (shownWhenOn) shownWhenOn->SetActive(isOn);
    if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found =
        std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == toggles.end() ? nullptr : *found;
}

}  // namespace Zelmor
