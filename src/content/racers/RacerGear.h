#pragma once

#include "engine/core/Color.h"
#include "engine/geometry/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

class ParticleSystem;
class PlayerBase;

MeshPtr JetpackMesh();

/// Gives a racer that has its figure the carrying frame for its planks, and the jetpack that takes its place in flight.
void AddBackPack(PlayerBase& racer);

/// A fountain of stars around the body, which plays whenever it is activated.
Ref<ParticleSystem> AddUpgradeSparkles(SceneObject& body, Color color);

}  // namespace Zelmor
