#pragma once

#include "content/kit/Basics.h"

namespace Zelmor::Kit {

struct Badge {
    Ref<SceneObject> object;
    Ref<Image> face;
    Ref<Text> label;
};

/// A red dot that asks for attention, usually on its parent's top right corner.
Badge AddBadge(Parent parent, std::string text = "!", const Anchor& anchor = Anchor::TopRight(16, 16));

struct Counter {
    Ref<SceneObject> object;
    Ref<Image> back;
    Ref<Image> icon;
    Ref<Text> label;
};

/// A number on a dark pill, with an icon over its left end. Usually 280 by 84.
Counter AddCounter(Parent parent, std::string name, SpritePtr icon, const Anchor& anchor);

struct ProgressBar {
    Ref<SceneObject> object;
    Ref<Image> outline;
    Ref<Image> track;
    Ref<Image> fill;  ///< Filled from the left; it starts empty.
    Ref<Text> label;  ///< Over the bar; it starts blank.
};

/// Usually 640 by 64.
ProgressBar AddProgressBar(Parent parent, std::string name, const Anchor& anchor, Color color = Theme::kGo);

}  // namespace Zelmor::Kit
