/*
 * Shared ground for the physics tests: short ways to put named colliders into the scene and to
 * give them a body. A collider from Place or Box is static until Loose or Kinematic adds a
 * Rigidbody to its object.
 */
#pragma once

#include "engine/geometry/Primitives.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace Zelmor {

class PhysicsFixture : public EngineTest {
protected:
    template <class T, class... Args>
    static Ref<T> Place(const std::string& name, Vector3 position, Args... args) {
        const auto object = SceneObject::Create(name);
        // Placed before the component is added, so a collider starts out where it belongs and not
        // at the origin.
        object->SetPosition(position);
        return object->AddComponent<T>(args...);
    }

    static Ref<BoxCollider> Box(const std::string& name, Vector3 position, Vector3 size = kOne) {
        return Place<BoxCollider>(name, position, size);
    }

    /// Its top is at height 0.
    static Ref<BoxCollider> Floor() { return Box("Floor", -kUp, {100, 2, 100}); }

    static Ref<Rigidbody> Loose(const Ref<Collider>& collider) { return collider->Owner().AddComponent<Rigidbody>(); }

    static Ref<Rigidbody> Kinematic(const Ref<Collider>& collider) {
        Ref<Rigidbody> body = Loose(collider);
        body->SetKinematic(true);
        return body;
    }

    /// A level square of two triangles, 20 wide.
    static MeshPtr Sheet() {
        // The corners are ordered so that the cross product of both triangles points up.
        return Mesh::Create(
            {.positions = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, .triangles = {0, 1, 2, 0, 2, 3}});
    }
};

}  // namespace Zelmor
