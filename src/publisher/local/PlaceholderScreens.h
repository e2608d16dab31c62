#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Bind.h"

namespace Zelmor {

class SceneObject;

/// What the card shows now. Texts are in English, and are translated as they are shown.
struct PlaceholderCard {
    struct Choice {
        std::string_view label;
        Action onTap;  // empty for no button
        bool isInviting = false;
    };

    std::string_view title;
    std::string_view message;
    std::optional<float> progress;
    Choice option;
    Choice close;
};

/// The stand-in's banner and its one modal card, above everything and kept across scene loads.
class PlaceholderScreens {
public:
    void ShowBanner();
    /// Makes the card if it is not there, as after the game has destroyed every object.
    void ShowCard(const PlaceholderCard& content);
    void HideCard();

private:
    Ref<SceneObject> banner;
    Ref<SceneObject> card;
};

}  // namespace Zelmor
