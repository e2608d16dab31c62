/*
 * Reports what can be tapped and read on the screen, using the current graphic stack.
 * ReachableControls goes from each graphic that takes hits to the object that handles them,
 * measures that object on the screen and confirms it with a hit test. Its labels and VisibleTexts
 * share one test of which texts can be seen, and both follow the order of the stack.
 */
#include "engine/canvas/CanvasQueries.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/GraphicStack.h"
#include "engine/canvas/RectMath.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Screen.h"

namespace Zelmor {
namespace {

constexpr float kLeastVisibleAlpha = 0.01F;

/// The unclipped part of an object's rectangle, which is under the given graphic's canvas and masks.
Rect ScreenRectOf(const RectTransform& rectangle, const CanvasContext& context) {
    // A nested canvas would do as well as the root, since the conversion asks the root for the
    // camera. The graphic must be under a canvas, or this is null.
    const Canvas& canvas = *context.sortedWith;
    const SceneObject& object = rectangle.Owner();
    const auto onScreen = [&](Vector3 a, Vector3 b) {
        const Vector2 first = canvas.WorldToScreen(a);
        const Vector2 second = canvas.WorldToScreen(b);
        // Projection can swap the corners, so they are sorted again.
        return Rect{glm::min(first, second), glm::max(first, second)};
    };
    const Rect local = rectangle.LocalRect();
    Bounds box;
    // All four corners are projected, because a turned rectangle is not aligned with the screen.
    // The box encloses them: a square of 10 pixels turned by 45 degrees measures about 14 each
    // way.
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            box.Include(Vector3(canvas.WorldToScreen(object.TransformPoint({x, y, 0})), 0));
        }
    }
    const Rect shown = Intersection({box.min, box.max}, {{0, 0}, Screen::PixelSize()});
    if (!context.clip) return shown;
    // This has to be checked before the conversion, whose sorting of corners would turn an
    // inverted, empty clip into one with an area.
    if (!HasArea(*context.clip)) return {};
    // The clip has only x and y, so it is projected at the object's own depth.
    const float depth = object.Position().z;
    return Intersection(shown, onScreen({context.clip->min, depth}, {context.clip->max, depth}));
}

/// Empty unless the graphic is a text that can be seen.
std::string VisibleTextOf(const StackedGraphic& stacked) {
    const auto* text = dynamic_cast<const Text*>(stacked.graphic);
    // The text's own alpha multiplies with the inherited one, so either can hide it.
    if (!text || text->color.a * stacked.InheritedTint().a < kLeastVisibleAlpha) return {};
    return HasArea(ScreenRectOf(text->Rectangle(), stacked.context)) ? text->PlainText() : "";
}

std::string LabelOf(const SceneObject& object, const GraphicStack& stack) {
    std::string label;
    for (const StackedGraphic& stacked : stack.Graphics()) {
        if (!stacked.graphic->Owner().IsUnder(object)) continue;
        // Visible texts are joined by spaces: "Save" and "Game" give "Save Game".
        if (const std::string text = VisibleTextOf(stacked); !text.empty()) label += (label.empty() ? "" : " ") + text;
    }
    return label;
}

bool ActsOnTaps(const SceneObject& object) {
    const auto control = object.GetComponent<Control>();
    // An object that handles pointers without being a control is judged by its canvas groups
    // alone.
    return control ? control->IsInteractable() : CanvasGroup::AllowInteraction(object);
}

}  // namespace

std::vector<ReachableControl> ReachableControls() {
    const GraphicStack& stack = Canvases::Get().CurrentStack();
    std::vector<ReachableControl> controls;
    for (const StackedGraphic& stacked : stack.Graphics()) {
        if (!stacked.graphic->raycastTarget || !stacked.context.blocksRaycasts) continue;
        const auto object = FindPointerHandler(stacked.graphic->Owner());
        const auto isListed = [&](const ReachableControl& control) { return control.object == object; };
        // Several graphics can lead to the same object, which is listed once. The null check must
        // come before the object is used.
        if (!object || !ActsOnTaps(*object) || std::ranges::any_of(controls, isListed)) continue;

        const Rect rect = ScreenRectOf(RectTransform::Of(*object), stacked.context);
        // Only the center of the visible part is tried, so a control that is covered there is left
        // out even if its edge is free. As it is not listed then, another of its graphics can
        // still bring it in.
        if (HasArea(rect) && FindPointerHandler(stack.HitTest(rect.Center())) == object) {
            controls.push_back({object, object->name, LabelOf(*object, stack), rect});
        }
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const StackedGraphic& stacked : Canvases::Get().CurrentStack().Graphics()) {
        // Equal texts are all kept, one entry for each graphic.
        if (std::string text = VisibleTextOf(stacked); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace Zelmor
