/*
 * Holds the canvases and layouts that register through `Add`, and brings them up to date whenever
 * their graphics are needed. Painting and hit tests both go through `CurrentStack`, which runs
 * `Update` and then collects the graphics afresh, so neither works on a stale arrangement.
 */
#include "engine/canvas/Canvases.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicStack.h"
#include "engine/canvas/controls/PointerRouter.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/RenderWorld.h"

namespace Zelmor {
namespace {

/// Sizes travel up and down nested layouts by at least one level in each pass.
constexpr int kMaxLayoutPasses = 8;

}  // namespace

struct Canvases::Workers {
    GraphicStack stack;
    PointerRouter router;
    CanvasPainter painter;
};

Canvases::Canvases() : workers(std::make_unique<Workers>()) {
    Font::CheckFiles();
    RenderWorld::Get().collectLayers = [this](std::vector<DrawLayer>& layers) {
        Sprite::PaintOneWaiting();
        workers->painter.Paint(CurrentStack(), layers);
    };
}

Canvases::~Canvases() = default;

Ref<SceneObject> Canvases::HitTest(Vector2 screenPoint) {
    return Get().CurrentStack().HitTest(screenPoint);
}

void Canvases::Add(Canvas& canvas) {
    canvases.emplace_back(canvas);
}

void Canvases::Add(Layout& layout) {
    layouts.emplace_back(layout);
}

void Canvases::Update() {
    // References to destroyed members go first, because the loops below use each one without a
    // check.
    const auto isGone = [](const auto& member) { return !member; };
    std::erase_if(canvases, isGone);
    std::erase_if(layouts, isGone);

    // Canvases are fitted before the layouts run, since layouts work inside the sizes that this
    // sets.
    for (const auto& canvas : canvases) {
        if (canvas->Owner().IsActiveInHierarchy()) canvas->FitToScreen();
    }
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        bool hasArranged = false;
        // `|=` does not short-circuit, so each pass reaches every layout even after one has
        // arranged something.
        for (const auto& layout : layouts) hasArranged |= layout->ArrangeIfStale();
        if (!hasArranged) break;
    }
}

const GraphicStack& Canvases::CurrentStack() {
    Update();
    workers->stack.Collect(canvases);
    return workers->stack;
}

}  // namespace Zelmor
