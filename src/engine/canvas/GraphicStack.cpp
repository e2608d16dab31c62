/*
 * Flattens the object trees of the root canvases into one list of graphics sorted from bottom to
 * top, and searches it for hits. `Collect` walks each tree through `Visit`, which hands a context
 * of clip, tint and sorting canvas from parent to child. Each graphic is stored with the context
 * and rank it had there, so hit tests need no second walk.
 */
#include "engine/canvas/GraphicStack.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectMath.h"
#include "engine/render/Camera.h"

namespace Zelmor {

bool StackedGraphic::IsHitAt(Vector2 screenPoint) const {
    if (!graphic->raycastTarget || !context.hasRaycaster || !context.blocksRaycasts) return false;
    const SceneObject& object = graphic->Owner();
    const std::optional<Vector2> point = context.sortedWith->ScreenToLocal(object, screenPoint);
    if (!point || !Grown(graphic->Rectangle().LocalRect(), graphic->raycastMargin).Contains(*point)) return false;
    // The clip is a box in world space, as `RectMask` makes it, so the local point is transformed
    // before the test.
    return !context.clip || context.clip->Contains(object.TransformPoint({*point, 0}));
}

void GraphicStack::Collect(const std::vector<Ref<Canvas>>& canvases) {
    graphics.clear();
    canvasCount = 0;
    for (const auto& canvas : canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
        const auto camera = canvas->ViewCamera();
        // A canvas with a camera shows only while that camera is active; one without is skipped
        // only in world mode.
        if (camera ? !camera->IsActiveAndEnabled() : canvas->renderMode == RenderMode::World) continue;
        // Without a camera the order is the largest int, which puts the canvas above those of
        // cameras with a lower order.
        Visit(canvas->Owner(), {}, {.cameraOrder = camera ? camera->order : std::numeric_limits<int>::max()});
    }
    std::ranges::sort(graphics, {}, &StackedGraphic::rank);
}

Ref<SceneObject> GraphicStack::HitTest(Vector2 screenPoint) const {
    // Searches from the end, where the topmost graphic is.
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(),
                                  [screenPoint](const StackedGraphic& each) { return each.IsHitAt(screenPoint); });
    return hit == graphics.rend() ? nullptr : &hit->graphic->Owner();
}

// `context` and `rank` are taken by value, so what one child changes reaches its own subtree but
// not its siblings.
void GraphicStack::Visit(const SceneObject& object, CanvasContext context, StackedGraphic::Rank rank) {
    const Canvas* sortedAbove = context.sortedWith;
    const Graphic* graphic = nullptr;
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const CanvasElement*>(component.Get());
        if (!element) continue;
        // Called on disabled elements too, which decide for themselves whether to pass anything
        // on. The loop finishes before the graphic is stored, so components after it on the object
        // still affect it.
        element->PassDown(context);
        if (!graphic && element->IsEnabled()) graphic = dynamic_cast<const Graphic*>(element);
    }
    if (!context.isShown) return;
    // A canvas on this object has taken over the sorting. Its index, in visiting order, separates
    // canvases of equal sorting order.
    if (context.sortedWith != sortedAbove) {
        rank.sortingOrder = context.sortedWith->sortingOrder;
        rank.canvasIndex = canvasCount++;
    }
    // Grows with every stored graphic, so no two ranks are equal and the sort keeps tree order
    // within a canvas.
    rank.graphicIndex = Count(graphics);
    if (graphic) graphics.push_back({graphic, context, rank});
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) Visit(*child, context, rank);
    }
}

}  // namespace Zelmor
