#pragma once

#include "content/kit/Basics.h"
#include "engine/canvas/controls/Button.h"

namespace Zelmor::Kit {

/// A raised shape. Recolouring `face` recolours its lip too.
struct Plate {
    Ref<SceneObject> object;
    Ref<Image> outline;
    Ref<Image> face;
};

/// A rounded plate: a card, a tile, a row of a list. It stops hits.
Plate AddCard(Parent parent, std::string name, const Anchor& anchor, Color color = Theme::kCard);
Plate AddDisc(Parent parent, std::string name, const Anchor& anchor, Color color);
/// A hollow in a card.
Ref<Image> AddWell(Parent parent, std::string name, const Anchor& anchor, Color color = Theme::kWell);
/// Darkens and blocks whatever is behind the parent.
Ref<Image> AddDim(Parent parent);

struct Banner : Plate {
    Ref<Text> label;
};

/// A title on a plate of its own. Usually 680 by 150.
Banner AddBanner(Parent parent, std::string name, std::string title, const Anchor& anchor,
                 Color color = Theme::kAccent);

struct DialogOptions {
    std::string title;
    /// Of the card. The title takes its top 100.
    Anchor anchor = Anchor::Center().Sized(920, 1000);
    /// Adds a round button, named "Close", on the card's corner.
    bool closable = false;
};

struct Dialog {
    Ref<SceneObject> object;  ///< Fills the parent.
    Ref<CanvasGroup> group;
    Ref<Image> dim;
    Ref<SceneObject> card;  ///< The parent for the dialog's content.
    Ref<Image> face;
    Banner banner;  ///< Empty without a title.
    Ref<Button> close;
};

/// A card over the dimmed game.
Dialog AddDialog(Parent parent, std::string name, const DialogOptions& options);

}  // namespace Zelmor::Kit
