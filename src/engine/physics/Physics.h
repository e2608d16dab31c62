#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/LayerMask.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace Zelmor {

class Collider;
class Simulation;

struct CastHit {
    Ref<Collider> collider;
    float distance = 0;  // how far the cast shape travelled
    Vector3 point;
    Vector3 normal;
};

/// Colliders, rigid bodies and the questions that can be asked about them. Queries see every change made before them,
/// are filtered by their mask alone (so they find triggers too) and allocate nothing.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    static Vector3 Gravity() { return Get().gravity; }
    /// Leaves sleeping bodies asleep.
    static void SetGravity(Vector3 gravity) { Get().gravity = gravity; }

    /// Says which layers this one meets, and so which meet it. At first every layer meets every other; change that
    /// before there are colliders.
    static void SetLayerMeets(int layer, LayerMask others);
    static LayerMask LayersMetBy(int layer) { return Get().layersMet.at(layer); }
    static void SetLayerName(int layer, std::string name) { Get().layerNames.at(layer) = std::move(name); }
    /// A still mesh collider is laid out in the world at the first question about it, unless it is on one of these
    /// layers, which are asked about so often that it is done as soon as the collider is in place.
    static void SetLayersOfPlacedMeshes(LayerMask layers);
    /// -1 when no layer has this name.
    static int LayerNamed(std::string_view name);

    /// Each cast gives the nearest hit. A collider within a millimetre of the shape at the start is ignored for the
    /// whole cast, and one that is only grazed is not hit. Directions need not be normalised; a zero one hits nothing.
    static std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask);
    static std::optional<CastHit> SphereCast(Vector3 center, float radius, Vector3 direction, float maxDistance,
                                             LayerMask mask);
    /// The ends are the centres of the capsule's two half spheres.
    static std::optional<CastHit> CapsuleCast(Vector3 end1, Vector3 end2, float radius, Vector3 direction,
                                              float maxDistance, LayerMask mask);
    /// Oldest first. The list lasts until the next overlap query.
    static std::span<const Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask mask);

    /// The rigid bodies on active objects, and those of them that are being simulated.
    static int BodyCount();
    static int AwakeBodyCount();
    /// Makes room for so many bodies awake at once, and for what they touch, so that a step that wakes them all finds
    /// its lists long enough.
    static void Reserve(int bodies);

    /// Simulates, then makes the contact callbacks.
    void Step(float seconds);

private:
    friend class Simulation;

    Vector3 gravity{0, -9.81F, 0};
    std::array<LayerMask, kLayerCount> layersMet;
    std::array<std::string, kLayerCount> layerNames;
    std::unique_ptr<Simulation> simulation;
};

}  // namespace Zelmor
