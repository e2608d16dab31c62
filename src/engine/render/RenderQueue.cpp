/*
 * Collects what one view has to draw and puts it in drawing order. `Begin` empties the queue for a
 * view; then renderers are filtered by layer, frustum and distance, and each adds its own items
 * through `AddMesh` or `Triangles`. `Submit` first fills `common`, the template from which those
 * items are copied. `Sorted` comes after all adding, since it returns pointers into `items`, which
 * growing or erasing would invalidate.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Frustum.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

using Item = RenderQueue::Item;

/// Everything about a mesh's look but its colour. The sea sorts last: much of it is hidden, and it is dear to fill.
auto LookOf(const Item& item) {
    // The tuple refers to the fields without copying them, so it must not outlive the item or its
    // material.
    const Material& material = *item.material;
    const Color& glow = material.emission;
    const Color& second = material.secondColor;
    return std::tie(material.shading, material.blend, material.texture, material.smoothness, material.metallic,
                    material.isDoubleSided, material.isFogged, material.tiling.x, material.tiling.y, glow.r, glow.g,
                    glow.b, second.r, second.g, second.b, item.receivesShadows, item.isMirrored);
}

bool DrawsBefore(const Item* a, const Item* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    if (a->isBlended != b->isBlended) return b->isBlended;
    // Blended items go from far to near, so each blends over what lies behind it: distance 9 comes
    // before 4. At equal distance the address decides, which is the order of adding, as the items
    // lie in one vector.
    if (a->isBlended) return std::tie(b->distance, a) < std::tie(a->distance, b);
    if (!RenderQueue::LookAlike(*a, *b)) return LookOf(*a) < LookOf(*b);
    // Within one look, equal meshes come together, then near ones first, so that they hide what is
    // behind them before it is shaded.
    return std::tuple((*a->mesh)->Revision(), a->distance, a) < std::tuple((*b->mesh)->Revision(), b->distance, b);
}

}  // namespace

void RenderQueue::Begin(const RenderView& newView) {
    view = newView;
    forward = view.Forward();
    common = {};
    triangles.Clear();
    items.clear();
}

void RenderQueue::AddVisibleRenderers() {
    const Frustum frustum(view.viewProjection);
    for (const Ref<Renderer>& renderer : RenderWorld::Get().Renderers()) {
        if (!view.layers.Contains(renderer->Owner().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds)) continue;
        // Takes off half the box's extent along the view. A box 6 deep whose centre is at 102
        // begins at 99 and is still drawn with the fog ending at 100.
        const float nearest = DistanceTo(bounds.Center()) - glm::dot(glm::abs(forward), bounds.Size()) / 2;
        if (nearest < view.fogEnd || !renderer->MaterialOrPlain().isFogged) Submit(*renderer, bounds);
    }
}

void RenderQueue::AddShadowCasters() {
    const Frustum frustum(view.viewProjection);
    for (const Ref<Renderer>& renderer : RenderWorld::Get().Renderers()) {
        if (!renderer->castShadows || !view.layers.Contains(renderer->Owner().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (frustum.Touches(bounds)) Submit(*renderer, bounds);
    }
    // Static, because the items keep pointers to them after this method returns. With just two
    // looks left, casters of different materials can be grouped by mesh.
    static const Material kOneSided;
    static const Material kTwoSided{.isDoubleSided = true};
    // Blended surfaces cast no shadow.
    std::erase_if(items, [](const Item& item) { return item.isBlended; });
    for (Item& item : items) {
        item.material = item.material->isDoubleSided ? &kTwoSided : &kOneSided;
        item.sortingOrder = 0;
    }
}

void RenderQueue::AddLayer(const DrawLayer& layer) {
    const float distance = DistanceTo(layer.position);
    if (layer.space == DrawLayer::Space::World && distance > view.fogEnd) return;
    // Each run becomes an item of its own, so runs can be sorted among the other items.
    for (int run = 0; run < Count(layer.list->Runs()); ++run) {
        items.push_back({.sortingOrder = layer.sortingOrder,
                         .distance = layer.space == DrawLayer::Space::Overlay ? 0 : distance,
                         .list = layer.list,
                         .run = run,
                         .isOnTop = layer.space != DrawLayer::Space::World,
                         .clipDepth = layer.position.z});
    }
}

RenderQueue::Items RenderQueue::Sorted() {
    sorted.clear();
    for (const Item& item : items) {
        // NaN compares false with everything, which would break the strict ordering that the sort
        // relies on.
        if (!std::isnan(item.distance)) sorted.push_back(&item);
    }
    std::ranges::sort(sorted, DrawsBefore);
    return sorted;
}

bool RenderQueue::NeedsDepth() const {
    // An empty queue counts as all on top and needs no depth.
    return !std::ranges::all_of(items, &Item::isOnTop);
}

void RenderQueue::AddMesh(const MeshPtr& mesh, const Material& material, const Matrix4& toWorld, Color tint) {
    const bool isBlended = material.blend != Blend::Opaque;
    const Color color = material.color * tint;
    // A blended mesh with no alpha would leave no trace; an opaque one is drawn whatever its
    // alpha.
    if (mesh->TriangleCount() == 0 || (isBlended && color.a <= 0)) return;
    Item& item = items.emplace_back(common);
    item.isBlended = isBlended;
    // Narrows what `Submit` found for the renderer: an unlit material turns shadows off, but a lit
    // one cannot turn them on.
    item.receivesShadows &= material.shading == Shading::Lit;
    // Points to the caller's handle, not to a copy, so both it and the material must stay in place
    // until the queue is drawn.
    item.mesh = &mesh;
    item.material = &material;
    item.toWorld = toWorld;
    item.color = color;
    item.isMirrored = IsMirroring(toWorld);
}

DrawList& RenderQueue::Triangles(const TexturePtr& texture, Blend blend) {
    Item& item = items.emplace_back(common);
    item.list = &triangles;
    item.run = triangles.StartRun({texture, blend == Blend::Additive ? DrawMode::Additive : DrawMode::Image});
    return triangles;
}

bool RenderQueue::LookAlike(const Item& a, const Item& b) {
    if (a.list || b.list) {
        // The clip depth matters only to styles that clip; others may be joined across different
        // depths.
        return a.list && b.list && a.Run().style == b.Run().style && a.isOnTop == b.isOnTop &&
               (!a.Run().style.clip || a.clipDepth == b.clipDepth);
    }
    // The same material needs no comparison of its fields, just of the two flags that belong to
    // the item.
    if (a.material == b.material) return a.receivesShadows == b.receivesShadows && a.isMirrored == b.isMirrored;
    return LookOf(a) == LookOf(b);
}

void RenderQueue::Submit(const Renderer& renderer, const Bounds& bounds) {
    // These must be set before the renderer submits, because each item it adds starts as a copy of
    // `common`.
    common.sortingOrder = renderer.sortingOrder;
    common.distance = DistanceTo(bounds.Center());
    ReceiveShadows(renderer.receiveShadows && view.shadowed && view.shadowed->Touches(bounds));
    renderer.Submit(*this);
}

}  // namespace Zelmor
