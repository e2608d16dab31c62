#pragma once

#include <string>

#include "content/kit/Anchor.h"
#include "content/kit/KitArt.h"
#include "content/kit/Theme.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"

/// The widgets that every screen is built from. Each function adds a named child to `parent`, later ones over earlier
/// ones, and returns its pieces. Only controls, cards and dims take hits.
namespace Zelmor::Kit {

using Parent = const Ref<SceneObject>&;

/// Orthographic, half-height 5, looking at the origin; it draws the interface layer over the game.
Ref<Camera> AddInterfaceCamera(Parent parent);

struct CanvasOptions {
    /// Without one the canvas is an overlay.
    Ref<Camera> camera;
    int sortingOrder = 0;
};

/// A root canvas on the interface layer, with its scaler and ray caster. `parent` may be empty.
Ref<Canvas> AddCanvas(Parent parent, std::string name, const CanvasOptions& options = {});
/// Gives an object a nested canvas and a ray caster; with a sorting order, it overrides that of the canvas above.
Ref<Canvas> NestCanvas(const Ref<SceneObject>& object, std::optional<int> sortingOrder = {});

/// A bare rectangle.
Ref<SceneObject> AddNode(Parent parent, std::string name, const Anchor& anchor = Anchor::Fill());
Ref<CanvasGroup> AddGroup(Parent parent, std::string name, const Anchor& anchor = Anchor::Fill());

/// Stretches its sprite; without one it is a plain rectangle.
Ref<Image> AddImage(Parent parent, std::string name, SpritePtr sprite, Color color,
                    const Anchor& anchor = Anchor::Fill());
/// Keeps its sprite's shape and colours. Usually 120 square.
Ref<Image> AddIcon(Parent parent, std::string name, SpritePtr sprite, const Anchor& anchor = {});

struct LabelOptions {
    /// Shown in the player's language if the translations have it.
    std::string text;
    /// Usually 900 wide and one line high. A text that needs more room shrinks.
    Anchor anchor;
    float size = Theme::kBodyText;
    /// A label in `Theme::kInk` has no outline.
    Color color = kWhite;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
};

Ref<Text> AddLabel(Parent parent, std::string name, const LabelOptions& options);

}  // namespace Zelmor::Kit
