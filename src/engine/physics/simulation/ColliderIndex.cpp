/*
 * Finds colliders by where they are, through one bounding volume tree per layer. Each leaf holds a
 * room somewhat larger than its collider, so small moves leave the tree alone. Changes only raise
 * flags through `Note`; `Flush` then works out the stale proxies and plants those that have no
 * leaf yet. `Cast` and `Touching` flush first and then walk the trees of the masked layers.
 * Flushed proxies also gather in `changed`, which the contact code reads until `ForgetChanges`
 * empties it.
 */
#include "engine/physics/simulation/ColliderIndex.h"

#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Motion.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

constexpr float kStillSlack = 0.02F;
constexpr float kMovingSlack = 0.2F;
// A collider that moved 0.1 since its last refresh gets 0.8 of extra room that way; one that moved
// 0.5 would get 4, which `kMostAhead` cuts to 2 on each axis.
constexpr float kStepsAhead = 8;
constexpr float kMostAhead = 2;
constexpr float kSameSize = 1e-4F;
constexpr float kLongestCast = 1e5F;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

bool Contains(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

bool IsFinite(const Bounds& bounds) {
    const Vector3 size = bounds.max - bounds.min;
    // One infinite or NaN side spoils the sum, so a single test covers all three.
    return std::isfinite(size.x + size.y + size.z);
}

/// Whether a line from `origin` gets into the box within `length`.
bool Crosses(const Bounds& box, Vector3 origin, Vector3 inverseDirection, float length) {
    // Distances along the line to the two planes of each axis. A negative direction swaps them,
    // hence the min and max below. The line is inside from the last entry to the first exit; the 0
    // among the entries rejects boxes behind the origin and accepts a start from within.
    const Vector3 toMin = (box.min - origin) * inverseDirection;
    const Vector3 toMax = (box.max - origin) * inverseDirection;
    const Vector3 in = glm::min(toMin, toMax);
    const Vector3 out = glm::max(toMin, toMax);
    return std::max({in.x, in.y, in.z, 0.0F}) <= std::min({out.x, out.y, out.z, length});
}

}  // namespace

Proxy& ColliderIndex::Add(Collider& collider) {
    Proxy& proxy = proxies.Take();
    proxy.collider = &collider;
    // Pairs are ordered and keyed by this copy, which is at hand even after `Remove` has cleared
    // the collider.
    proxy.serial = collider.Serial();
    return proxy;
}

// The leaf goes at once, but the proxy is noted as stale too, so that the next `Flush` lists it as
// changed and its pairs can be ended.
void ColliderIndex::Remove(Proxy& proxy) {
    proxy.collider = nullptr;
    proxy.isEnabled = false;
    Note(proxy, Proxy::kState);
    Uproot(proxy);
    proxies.GiveBack(proxy);
}

void ColliderIndex::Flush() {
    for (Proxy* proxy : staleProxies) Refresh(*proxy);
    staleProxies.clear();
    // Planting waits for the last refresh, so that the newcomers can be spread as one batch.
    if (!newcomers.empty()) PlantNewcomers();
}

void ColliderIndex::ForgetChanges() {
    for (Proxy* proxy : changed) {
        proxy->hasChanged = proxy->hasNewForm = proxy->hasNewRoom = false;
        // Until here a disabled proxy may keep its leaf, hidden by the test in `Search`, so that
        // switching a collider off and on again need not replant it.
        if (!proxy->isEnabled) Uproot(*proxy);
    }
    changed.clear();
    // Must follow the clearing: `changed` may have pointed to proxies that were given back.
    proxies.Recycle();
}

void ColliderIndex::Refresh(Proxy& proxy) {
    const unsigned stale = std::exchange(proxy.stale, 0);
    if (!std::exchange(proxy.hasChanged, true)) changed.push_back(&proxy);
    // A new pose alone does not alter what the body weighs. This comes before `RefreshBody`, so a
    // collider that changes bodies marks the old one here and the new one there.
    if (stale != Proxy::kPose && proxy.motion) proxy.motion->isMassStale = true;
    if (!proxy.collider) return;

    if (stale & Proxy::kBody) RefreshBody(proxy);
    // Read before `RefreshShape` overwrites the form; the difference tells `Place` which way the
    // collider is going.
    const Vector3 lastCenter = proxy.solid.Form().center;
    RefreshShape(proxy, stale & Proxy::kShape);
    proxy.isTrigger = proxy.collider->IsTrigger();
    // The layer picks an element of `trees`, so it has to stay in range.
    const int layer = Clamp(proxy.collider->Owner().Layer(), 0, kLayerCount - 1);
    // Has to run while `proxy.layer` still names the tree that holds the leaf. `Place` then finds
    // no leaf and queues the proxy for the new tree.
    if (layer != proxy.layer) Uproot(proxy);
    proxy.layer = layer;
    if (!proxy.motion && placedMeshLayers.Contains(layer)) proxy.solid.PlaceMesh();
    Place(proxy, proxy.solid.Form().center - lastCenter);
}

void ColliderIndex::RefreshBody(Proxy& proxy) {
    const Ref<Rigidbody> body = proxy.collider->AttachedBody();
    proxy.motion = body ? *body->motion : nullptr;
    // Colliders of one body make no pairs, so a change of body can allow new ones without any
    // movement. This has them looked for.
    proxy.hasNewRoom = true;
    if (proxy.motion) proxy.motion->isMassStale = true;
}

void ColliderIndex::RefreshShape(Proxy& proxy, bool isNew) {
    Shape shape = proxy.collider->Describe();
    if (shape.kind == Shape::Kind::Triangles && proxy.motion && proxy.motion->isSimulated)
        shape.kind = Shape::Kind::Hull;

    // The last accepted size is the measure. Two growths of 0.00006 each pass 0.0001 together, and
    // the second one counts as a new form.
    const Shape& last = proxy.solid.Form();
    if (isNew || shape.kind != last.kind ||
        glm::distance(shape.size, last.size) + std::abs(shape.radius - last.radius) > kSameSize) {
        proxy.hasNewForm = true;
        proxy.inSolver.reset();
        if (proxy.motion) proxy.motion->isMassStale = true;
    } else {
        shape.size = last.size;  // so that a slow growth adds up to a change
        shape.radius = last.radius;
    }
    proxy.solid.Set(shape);
}

// A collider without finite bounds leaves its tree, and an enabled one without a leaf waits for
// `PlantNewcomers`. Otherwise the tree is touched only when the bounds, widened by the touch
// distance, stick out of the room; the new room then reaches ahead along the movement.
void ColliderIndex::Place(Proxy& proxy, Vector3 movement) {
    const Bounds& bounds = proxy.solid.WorldBounds();
    if (!IsFinite(bounds)) {
        Uproot(proxy);
    } else if (!proxy.leaf) {
        if (proxy.isEnabled) newcomers.push_back(&proxy);
    } else if (!Contains(proxy.room, Grown(bounds, Vector3(kTouchDistance)))) {
        const Vector3 ahead = glm::clamp(movement * kStepsAhead, -kMostAhead, kMostAhead);
        proxy.room = Grown(bounds, Vector3(kMovingSlack));
        proxy.room.Include({proxy.room.min + ahead, proxy.room.max + ahead});
        btDbvtVolume volume = VolumeOf(proxy.room);
        trees[proxy.layer].update(proxy.leaf, volume);
        proxy.hasNewRoom = true;
    }
}

// The trees do not balance themselves, and a track planted from end to end would grow into a chain. Striding through
// the list by the golden section spreads the first leaves over all of it.
void ColliderIndex::PlantNewcomers() {
    const std::size_t count = newcomers.size();
    // The stride must share no factor with the count, or some newcomers would be visited twice and
    // others not at all. For 10 it starts at 6, moves on to 7, and the order is 0, 7, 4, 1, 8, 5,
    // 2, 9, 6, 3.
    std::size_t stride = count * 618 / 1000;
    while (std::gcd(stride, count) != 1) ++stride;
    for (std::size_t index = 0; index < count; ++index) {
        Proxy& proxy = *newcomers[index * stride % count];
        proxy.room = Grown(proxy.solid.WorldBounds(), Vector3(kStillSlack));
        proxy.leaf = trees[proxy.layer].insert(VolumeOf(proxy.room), &proxy);
        proxy.hasNewRoom = true;
    }
    newcomers.clear();
}

// Does nothing without a leaf, so callers need not check.
void ColliderIndex::Uproot(Proxy& proxy) {
    if (proxy.leaf) trees[proxy.layer].remove(std::exchange(proxy.leaf, nullptr));
}

std::optional<CastHit> ColliderIndex::Cast(const Convex& moving, Vector3 direction, float maxDistance, LayerMask mask,
                                           const Motion* sweptBody) {
    direction = Normalized(direction);
    // Written as a negation so that a NaN distance is turned away as well.
    if (direction == kZero || !(maxDistance >= 0)) return {};
    Flush();

    // Growing each room by half the moving shape's size lets the walk follow the centre alone, as
    // a line.
    const Vector3 reach = moving.WorldBounds().Size() * 0.5F;
    // An axis with no movement would give infinity, and infinity times a distance of 0 is NaN,
    // which would upset the comparisons in `Crosses`.
    const Vector3 inverseDirection = glm::clamp(kOne / direction, -1e20F, 1e20F);
    float length = std::min(maxDistance, kLongestCast);
    std::optional<CastHit> nearest;
    Search(
        mask, [&](const Bounds& room) { return Crosses(Grown(room, reach), moving.center, inverseDirection, length); },
        [&](const Proxy& proxy) {
            if (sweptBody && (proxy.isTrigger || proxy.motion == sweptBody)) return;
            const std::optional<SweepHit> hit = proxy.solid.Sweep(moving, direction, length);
            if (!hit) return;
            if (nearest &&
                std::pair(hit->distance, proxy.serial) > std::pair(nearest->distance, nearest->collider->Serial()))
                return;
            nearest = {proxy.collider, hit->distance, hit->point, hit->normal};
            // The test above reads `length` too, so each hit prunes the rest of the walk. The
            // small margin keeps equally distant colliders in reach, so the winner does not depend
            // on the order of the tree.
            length = std::min(length, hit->distance + kTouchDistance);  // a tie goes to the older collider
        });
    return nearest;
}

// The span looks into `found`, so it holds only until the next call. Sorting by serial makes the
// order independent of how the trees grew.
std::span<const Ref<Collider>> ColliderIndex::Touching(const Convex& shape, LayerMask mask) {
    Flush();
    const Bounds bounds = shape.WorldBounds();
    found.clear();
    Search(
        mask, [&](const Bounds& room) { return Overlap(room, bounds); },
        [&](const Proxy& proxy) {
            if (proxy.solid.Touches(shape, bounds)) found.emplace_back(proxy.collider);
        });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->Serial(); });
    return found;
}

}  // namespace Zelmor
