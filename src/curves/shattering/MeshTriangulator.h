#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

class MeshTriangulator {
public:
    /// Switches an object off, and blows every triangle of its mesh away. Does nothing to one without a mesh.
    static void Triangulate(SceneObject& object);
    /// Throws a copy of one triangle outward, as a loose piece that lasts a few seconds.
    static Ref<SceneObject> BlowAway(const MeshRenderer& source, int triangle, Vector3 scale);
};

/// The parts of a shattered object.
struct ExplosionObject {
    std::vector<Ref<BoxCollider>> boxes;
    std::vector<Ref<Rigidbody>> rigs;
    std::vector<MeshPtr> mehFilters;
    std::vector<Ref<MeshRenderer>> renderers;
};

}  // namespace Zelmor
