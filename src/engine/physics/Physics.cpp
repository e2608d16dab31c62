/*
 * Passes the static questions and settings on to the one simulation that the service owns. Casts
 * and overlaps are turned into a convex shape and given to the simulation's colliders, so a ray is
 * just a sphere of radius zero. Layer rules and names are kept here, one entry for each layer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/Simulation.h"

namespace Zelmor {

Physics::Physics() : simulation(std::make_unique<Simulation>()) {
    // SetLayerMeets changes single bits in the other layers' masks, so these must start out full.
    layersMet.fill(LayerMask::All());
}

Physics::~Physics() = default;

void Physics::SetLayerMeets(int layer, LayerMask others) {
    auto& layersMet = Get().layersMet;
    // Writes the other side of each pair, so that both layers agree: if layer 3 is to meet only
    // layer 5, layer 5 gains bit 3 and the others lose it.
    for (int other = 0; other < kLayerCount; ++other) {
        const LayerMask itself{layer};
        layersMet[other] = others.Contains(other) ? layersMet[other] | itself : layersMet[other] & ~itself;
    }
    // Comes after the loop, which also passes over the layer's own entry, so that the given mask
    // has the last word.
    layersMet.at(layer) = others;
}

int Physics::LayerNamed(std::string_view name) {
    const auto& names = Get().layerNames;
    const auto* const found = std::ranges::find(names, name);
    // Layers without a name hold an empty string, which an empty question would match. Of two
    // layers with the same name, the lower one is found.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::optional<CastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return SphereCast(ray.origin, 0, ray.direction, maxDistance, mask);
}

std::optional<CastHit> Physics::SphereCast(Vector3 center, float radius, Vector3 direction, float maxDistance,
                                           LayerMask mask) {
    return Simulation::Get().colliders.Cast(Convex::Sphere(center, radius), direction, maxDistance, mask);
}

std::optional<CastHit> Physics::CapsuleCast(Vector3 end1, Vector3 end2, float radius, Vector3 direction,
                                            float maxDistance, LayerMask mask) {
    return Simulation::Get().colliders.Cast(Convex::Capsule(end1, end2, radius), direction, maxDistance, mask);
}

std::span<const Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask) {
    return Simulation::Get().colliders.Touching(Convex::Sphere(center, radius), mask);
}

void Physics::SetLayersOfPlacedMeshes(LayerMask layers) {
    Simulation::Get().colliders.placedMeshLayers = layers;
}

int Physics::BodyCount() {
    return Simulation::Get().dynamics.BodyCount();
}

int Physics::AwakeBodyCount() {
    return Simulation::Get().dynamics.AwakeCount();
}

void Physics::Reserve(int bodies) {
    Simulation::Get().Reserve(bodies);
}

void Physics::Step(float seconds) {
    simulation->Step(seconds);
}

}  // namespace Zelmor
