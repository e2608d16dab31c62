#pragma once

#include <vector>

#include "engine/canvas/CanvasContext.h"
#include "engine/canvas/Graphic.h"

namespace Zelmor {

struct StackedGraphic {
    /// Its place from the bottom.
    struct Rank {
        int cameraOrder = 0;
        int sortingOrder = 0;
        int canvasIndex = 0;
        int graphicIndex = 0;

        auto operator<=>(const Rank&) const =
            default;  // NOLINT(modernize-use-nullptr): it sees the library's 0 in a defaulted comparison
    };

    const Graphic* graphic;
    CanvasContext context;
    Rank rank;

    /// What its own colour is multiplied by.
    Color InheritedTint() const { return context.tint.WithAlpha(context.tint.a * context.alpha); }
    bool IsHitAt(Vector2 screenPoint) const;
};

/// The graphics that the canvases show at one moment, from the bottom to the top. It is out of date as soon as the
/// game has run.
class GraphicStack {
public:
    void Collect(const std::vector<Ref<Canvas>>& canvases);

    const std::vector<StackedGraphic>& Graphics() const { return graphics; }
    /// The object of the topmost graphic that takes a hit there.
    Ref<SceneObject> HitTest(Vector2 screenPoint) const;

private:
    void Visit(const SceneObject& object, CanvasContext context, StackedGraphic::Rank rank);

    std::vector<StackedGraphic> graphics;
    int canvasCount = 0;
};

}  // namespace Zelmor
