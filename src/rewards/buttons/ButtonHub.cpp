/*
 * Switches whole groups of buttons on and off by activating their objects, with curState holding a
 * copy of the group on show.
 */
#include "rewards/buttons/ButtonHub.h"

#include <algorithm>

#include "framework/utilities/TXRandom.h"

namespace Zelmor {

void ButtonHub::State::SetShown(bool shown) const {
    for (const auto& handler : buttonHandlers) {
        if (handler) handler->Owner().SetActive(shown);
    }
}

void ButtonHub::Show(std::string_view stateName) {
    const auto state = std::ranges::find(states, stateName, &State::name);
    // The search comes before Hide, so an unknown name leaves the present group on show.
    if (state == states.end()) return;
    Hide();
    curState = *state;
    state->SetShown(true);
}

void ButtonHub::ShowRandom() {
    Show(ExtensionMethodsList::GetRandomValue(states).name);
}

void ButtonHub::Hide() {
    // Hiding twice is harmless, as the exchange empties curState first.
    if (const auto shown = std::exchange(curState, {})) shown->SetShown(false);
}

std::vector<Ref<ButtonHandler>> ButtonHub::GetCurrentStateButtons() const {
    return curState.value_or(State()).buttonHandlers;
}

}  // namespace Zelmor
