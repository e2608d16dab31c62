#pragma once

#include "content/kit/Panels.h"

namespace Zelmor::Kit {

struct ButtonOptions {
    std::string label;
    /// Usually 560 by 160, or 140 square for a round button. A smaller one than 120 still takes hits that far.
    Anchor anchor;
    Color color = Theme::kPlain;
    /// Left of the label, or in the middle without one.
    SpritePtr icon;
    float textSize = Theme::kButtonText;
};

/// The button is on `object`, and its `image` is the face. A piece that was not asked for is empty.
struct ButtonParts : Plate {
    Ref<Button> button;
    Ref<Text> label;
    Ref<Image> icon;
};

/// Each of these clicks and squashes when tapped, which takes 0.2 s and its object's scale: to pop or pulse a button,
/// put it in a node and scale that.
ButtonParts AddButton(Parent parent, std::string name, const ButtonOptions& options);
/// Orange, with the video sign.
ButtonParts AddVideoButton(Parent parent, std::string name, std::string label, const Anchor& anchor);
/// An icon on a disc; a label goes under it.
ButtonParts AddRoundButton(Parent parent, std::string name, const ButtonOptions& options);
ButtonParts AddCloseButton(Parent parent, const Anchor& anchor);
/// Only a label, as for refusing an offer: its face is clear, and it has no outline.
ButtonParts AddTextButton(Parent parent, std::string name, std::string label, const Anchor& anchor);

/// Makes an image, with whatever is on it, a button: a tile, a chest, a whole screen.
Ref<Button> MakeButton(const Ref<Image>& image);

}  // namespace Zelmor::Kit
