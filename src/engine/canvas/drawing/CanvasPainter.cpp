/*
 * Turns the stacked graphics into draw lists, one run of graphics with the same sorted canvas at a
 * time. `Add` builds each visible graphic and gathers its quads in `vertices` and `patches`, in
 * world space. `Flush` then sorts the patches into batches by style, writes them to a list and
 * empties the buffers for the next run.
 */
#include "engine/canvas/drawing/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicEffects.h"
#include "engine/canvas/RectMath.h"
#include "engine/render/Camera.h"

namespace Zelmor {
namespace {

DrawLayer LayerFor(const Canvas& canvas, const DrawList& list) {
    const Canvas& root = canvas.Root();
    // The order is the canvas's own, while camera, layer and position come from its root.
    DrawLayer layer{.list = &list, .sortingOrder = canvas.sortingOrder, .camera = root.ViewCamera()};
    layer.layer = root.Owner().Layer();
    layer.position = root.Owner().Position();
    if (layer.camera)
        layer.space = root.renderMode == RenderMode::World ? DrawLayer::Space::World : DrawLayer::Space::Camera;
    return layer;
}

bool CanBeSeen(const StackedGraphic& stacked) {
    const Graphic& graphic = *stacked.graphic;
    if (graphic.color.a * stacked.InheritedTint().a <= 0) return false;
    const Matrix4& pose = graphic.Owner().LocalToWorld();
    // A graphic scaled to nothing along x or y has no area to draw.
    if (Vector3(pose[0]) == kZero || Vector3(pose[1]) == kZero) return false;
    return !stacked.context.clip || Overlap(*stacked.context.clip, Transformed(graphic.Rectangle().LocalRect(), pose));
}

}  // namespace

void CanvasPainter::Paint(const GraphicStack& stack, std::vector<DrawLayer>& layers) {
    const std::vector<StackedGraphic>& graphics = stack.Graphics();
    std::size_t listCount = 0;
    for (auto next = graphics.begin(); next != graphics.end();) {
        const Canvas* canvas = next->context.sortedWith;
        for (; next != graphics.end() && next->context.sortedWith == canvas; ++next) {
            if (CanBeSeen(*next)) Add(*next);
        }
        // A run with nothing to see uses no list and adds no layer.
        if (patches.empty()) continue;
        // Lists are reused from call to call. The layers keep pointers to them, which hold because
        // a deque does not move its elements when it grows at the end.
        if (listCount == lists.size()) lists.emplace_back();
        DrawList& list = lists[listCount++];
        Flush(list);
        layers.push_back(LayerFor(*canvas, list));
    }
}

void CanvasPainter::Add(const StackedGraphic& stacked) {
    mesh.quads.clear();
    stacked.graphic->Build(mesh);
    // Effects change the finished mesh in component order, so each works on the result of the one
    // before.
    for (const auto& component : stacked.graphic->Owner().Components()) {
        const auto* effect = dynamic_cast<const GraphicEffect*>(component.Get());
        if (effect && effect->IsEnabled()) effect->Apply(mesh);
    }
    const GraphicMesh::Quad* previous = nullptr;
    for (const GraphicMesh::Quad& quad : mesh.quads) {
        const bool continues = previous && *previous->texture == *quad.texture;
        Add(quad, stacked, !continues);
        previous = &quad;
    }
}

void CanvasPainter::Add(const GraphicMesh::Quad& quad, const StackedGraphic& stacked, bool startsPatch) {
    if (startsPatch) {
        const DrawMode mode = quad.isDistanceField ? DrawMode::DistanceField : DrawMode::Image;
        // Kept as an index, since `vertices` may move its memory as it grows.
        patches.push_back({.style = {*quad.texture, mode, stacked.context.clip}, .firstVertex = Count(vertices)});
    }
    Patch& patch = patches.back();
    const Color tint = stacked.InheritedTint();
    for (const GraphicMesh::Corner& corner : quad.corners) {
        const Vector3 position = stacked.graphic->Owner().TransformPoint({corner.position, 0});
        const Pixel color = Pixel::From(corner.color * tint);
        vertices.push_back({position, corner.uv, color, color, quad.growth});
        // The box starts inside out, so the first corner sets both of its ends.
        patch.box = {glm::min(patch.box.min, Vector2(position)), glm::max(patch.box.max, Vector2(position))};
    }
    patch.endVertex = Count(vertices);
}

/// The earliest batch of the patch's style that is drawn no sooner than anything that the patch covers.
int CanvasPainter::FindBatch(const Patch& patch, std::span<const Patch> below) {
    // Take text, image, text, with none overlapping: the second text joins batch 0, which makes
    // two batches. If it covers the image in batch 1, the search starts there, finds no text and
    // opens batch 2.
    int batch = 0;
    for (const Patch& other : below) {
        if (other.batch > batch && Overlap(other.box, patch.box)) batch = other.batch;
    }
    while (batch < Count(batches) && *batches[batch] != patch.style) ++batch;
    // Points into `patches`, which must not grow until the batches are cleared.
    if (batch == Count(batches)) batches.push_back(&patch.style);
    return batch;
}

void CanvasPainter::Flush(DrawList& list) {
    // Goes from bottom to top, as `FindBatch` reads the batches already given to the patches
    // below.
    for (std::size_t index = 0; index < patches.size(); ++index) {
        patches[index].batch = FindBatch(patches[index], std::span(patches).first(index));
    }
    list.Clear();
    for (int batch = 0; batch < Count(batches); ++batch) {
        list.Use(*batches[batch]);
        // Keeps the patches' order within a batch, so overlapping patches may share one.
        for (const Patch& patch : patches) {
            if (patch.batch != batch) continue;
            for (int at = patch.firstVertex; at < patch.endVertex; at += 4) {
                list.AddQuad(vertices[at], vertices[at + 1], vertices[at + 2], vertices[at + 3]);
            }
        }
    }
    batches.clear();
    patches.clear();
    vertices.clear();
}

}  // namespace Zelmor
