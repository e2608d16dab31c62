#pragma once

#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Transient.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectWatcher.h"

namespace Zelmor {

class Mesh;
class Rigidbody;
struct Proxy;
struct Shape;

/// How a surface rubs and bounces. Two that meet use the mean of their values.
struct PhysicMaterial {
    float friction = 0.6F;
    float bounciness = 0;
};
using PhysicMaterialPtr = std::shared_ptr<PhysicMaterial>;

/// A shape that follows its object's pose, scale and layer. It belongs to the nearest `Rigidbody` on or above its
/// object, and is static without one. Two colliders make contact when their layers meet and at least one has a body;
/// the components on each one's object and on its body's object are told, enabled or not. Switching a collider off and
/// on again between two steps only hides it from the queries in between.
class Collider : public Component, public ObjectWatcher {
public:
    /// A trigger reports contacts but pushes nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    const PhysicMaterialPtr& Material() const { return material; }
    void SetMaterial(PhysicMaterialPtr newMaterial) { material = std::move(newMaterial); }

    Ref<Rigidbody> AttachedBody() const;
    /// Also on inactive objects and templates.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPoseChanged() override;
    void OnLayerChanged() override;
    void OnAncestryChanged() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

    void NoteNewShape();

private:
    friend class ColliderIndex;
    friend class Rigidbody;

    /// Where and how large the shape is now, in the world.
    virtual Shape Describe() const = 0;

    bool isTrigger = false;
    PhysicMaterialPtr material;
    Transient<Proxy*> proxy;  // from the first time that it is enabled
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vector3 size = kOne, Vector3 center = kZero) : size(size), center(center) {}

    Vector3 Size() const { return size; }
    void SetSize(Vector3 newSize);
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 newCenter);

private:
    Shape Describe() const override;

    Vector3 size;
    Vector3 center;
};

/// It stays round: the radius follows the largest of the three scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5F, Vector3 center = kZero) : radius(radius), center(center) {}

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    Shape Describe() const override;

    float radius;
    Vector3 center;
};

/// It stands along local y, and its height includes both caps. The radius follows the larger of the x and z scales.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5F, float height = 2, Vector3 center = kZero)
        : radius(radius), height(height), center(center) {}

    float Radius() const { return radius; }
    float Height() const { return height; }
    Vector3 Center() const { return center; }

private:
    Shape Describe() const override;

    float radius;
    float height;
    Vector3 center;
};

/// A mesh's triangles or, when convex, the solid hull around them. Without a mesh it is inert. A mesh that is exactly a
/// box counts as a solid box, which is much the cheapest to rest on. A simulated body always uses the hull.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh = nullptr, bool convex = false);

    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh; }
    /// Call it again after changing the mesh.
    void SetMesh(std::shared_ptr<const Mesh> newMesh);
    bool IsConvex() const { return isConvex; }
    void SetConvex(bool convex);

private:
    Shape Describe() const override;

    std::shared_ptr<const Mesh> mesh;
    bool isBox = false;
    bool isConvex;
};

}  // namespace Zelmor
