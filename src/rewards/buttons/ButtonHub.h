#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rewards/buttons/ButtonHandler.h"

namespace Zelmor {

/// Named groups of buttons, of which it shows one at a time.
class ButtonHub : public Component {
public:
    struct State {
        std::string name;
        std::vector<Ref<ButtonHandler>> buttonHandlers;

        void SetShown(bool shown) const;
    };

    std::vector<State> states;

    /// An unknown name changes nothing.
    void Show(std::string_view stateName);
    void ShowRandom();
    void Hide();
    std::vector<Ref<ButtonHandler>> GetCurrentStateButtons() const;

private:
    std::optional<State> curState;
};

}  // namespace Zelmor
