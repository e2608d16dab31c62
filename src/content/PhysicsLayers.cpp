/*
 * Names the layers, then builds the table of which of them meet from empty, one row at a time. A
 * pair that no `Meet` call names stays apart.
 */
#include "content/PhysicsLayers.h"

#include "engine/physics/Physics.h"
#include "framework/utilities/Layers.h"

namespace Zelmor {
namespace {

constexpr LayerMask kTrack{Layers::Ground, Layers::Wall, Layers::Obstacle, Layers::Danger};
constexpr LayerMask kLooseProps{Layers::Default, Layers::NotCollidingWithWall};
constexpr LayerMask kZones{Layers::Bonus, Layers::Respawner, Layers::TutoLiveInGame};

// Adds to the layer's present mask, because `SetLayerMeets` is given the full set.
void Meet(int layer, LayerMask others) {
    Physics::SetLayerMeets(layer, Physics::LayersMetBy(layer) | others);
}

}  // namespace

void AuthorPhysicsLayers() {
    for (const auto& [layer, name] : kLayerNames) Physics::SetLayerName(layer, std::string(name));
    // Has to run before the `Meet` calls, whose pairs it would otherwise wipe.
    for (int layer = 0; layer < kLayerCount; ++layer) Physics::SetLayerMeets(layer, {});

    Meet(Layers::Player, kTrack | kLooseProps | kZones | LayerMask{Layers::Slide});
    Meet(Layers::Plank, kTrack | LayerMask{Layers::Player});
    // Neither this row nor the player's names the other's layer, which is what keeps the two
    // apart.
    Meet(Layers::NotCollidingWithPlayer,
         kTrack | kLooseProps | LayerMask{Layers::NotCollidingWithPlayer, Layers::Slide});
    Meet(Layers::Obstacle, {Layers::Ground, Layers::Wall, Layers::Obstacle});
    Meet(Layers::Default, kLooseProps | LayerMask{Layers::Ground, Layers::Wall, Layers::Obstacle});
    // Differs from the row above only in leaving out `Wall`.
    Meet(Layers::NotCollidingWithWall, kLooseProps | LayerMask{Layers::Ground, Layers::Obstacle});
    Meet(Layers::End, {Layers::Default, Layers::Ground});
    Meet(Layers::ObstacleExploded, {Layers::Default, Layers::Ground, Layers::Wall});
    // The racers' casts and their ladders' probes ask about the track all the way along.
    Physics::SetLayersOfPlacedMeshes(kTrack | LayerMask{Layers::Slide});
}

}  // namespace Zelmor
