/*
 * Keeps the simulation informed about colliders. The first enabling registers a proxy, which stays
 * through disabling until the collider is destroyed. Setters and scene callbacks only mark what
 * has become stale on it, and `Describe` works out the world shape from the object's current pose
 * and scale when asked.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

// Before the first enabling there is no proxy and nothing to mark, so setters and constructors may
// come here freely.
void Note(Proxy* proxy, unsigned stale) {
    if (proxy) Simulation::Get().colliders.Note(*proxy, stale);
}

Shape BoxOn(const SceneObject& object, Vector3 center, Vector3 size) {
    // The last field is half the size, made positive for mirrored objects: a size of 2 at scale -3
    // gives 3.
    return {Shape::Kind::Box, object.TransformPoint(center), object.Rotation(),
            glm::abs(size * object.WorldScale()) * 0.5F};
}

/// True when the triangles lie on the sides of their bounds and cover them.
bool IsBox(const Mesh& mesh) {
    constexpr float kTolerance = 1e-4F;
    const MeshData& data = mesh.Data();
    const Bounds& bounds = mesh.LocalBounds();
    float area = 0;
    for (std::size_t first = 0; first < data.triangles.size(); first += 3) {
        const Vector3 a = data.positions[data.triangles[first]];
        const Vector3 b = data.positions[data.triangles[first + 1]];
        const Vector3 c = data.positions[data.triangles[first + 2]];
        // For each axis, how far the triangle reaches from the nearer side of the bounds. It is
        // near zero on some axis only if all three corners lie on one side.
        const Vector3 offSides =
            glm::min(glm::max(a, glm::max(b, c)) - bounds.min, bounds.max - glm::min(a, glm::min(b, c)));
        if (std::min({offSides.x, offSides.y, offSides.z}) > kTolerance) return false;
        area += glm::length(glm::cross(b - a, c - a)) / 2;
    }
    const Vector3 size = bounds.Size();
    const float boxArea = 2 * (size.x * size.y + size.y * size.z + size.z * size.x);
    // A unit box has 12 triangles of 0.5, which match its area of 6; with a side missing they make
    // 5 and fail. A flat square of 1 fails too, as its bounds count both faces and give 2.
    return boxArea > 0 && std::abs(area - boxArea) < boxArea * kTolerance;
}

}  // namespace

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger, trigger) != trigger) Note(*proxy, Proxy::kState);
}

Ref<Rigidbody> Collider::AttachedBody() const {
    return Owner().GetComponentInParent<Rigidbody>();
}

// Describes the shape afresh rather than asking the proxy, so it works without ever having been
// enabled.
Bounds Collider::WorldBounds() const {
    Solid solid;
    solid.Set(Describe());
    return solid.WorldBounds();
}

void Collider::OnEnable() {
    // Only the first enabling registers the collider and marks its body; later ones just switch it
    // on again.
    if (!*proxy) {
        *proxy = &Simulation::Get().colliders.Add(*this);
        Note(*proxy, Proxy::kBody);
    }
    (*proxy)->isEnabled = true;
    Note(*proxy, Proxy::kState);
}

void Collider::OnDisable() {
    (*proxy)->isEnabled = false;
    Note(*proxy, Proxy::kState);
}

void Collider::OnDestroy() {
    // The pointer is cleared as the proxy is handed over for removal, so later notes do nothing. A
    // collider that was never enabled has none.
    if (*proxy) Simulation::Get().colliders.Remove(*std::exchange(*proxy, nullptr));
}

void Collider::OnPoseChanged() {
    if (*proxy && (*proxy)->isEnabled) Note(*proxy, Proxy::kPose);
}

void Collider::OnLayerChanged() {
    Note(*proxy, Proxy::kState);
}

void Collider::OnAncestryChanged() {
    Note(*proxy, Proxy::kBody);
}

void Collider::NoteNewShape() {
    Note(*proxy, Proxy::kShape);
}

void BoxCollider::SetSize(Vector3 newSize) {
    size = newSize;
    NoteNewShape();
}

void BoxCollider::SetCenter(Vector3 newCenter) {
    center = newCenter;
    NoteNewShape();
}

Shape BoxCollider::Describe() const {
    return BoxOn(Owner(), center, size);
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    NoteNewShape();
}

Shape SphereCollider::Describe() const {
    const Vector3 scale = glm::abs(Owner().WorldScale());
    // A sphere is a capsule whose line has no length. A radius of 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    return {Shape::Kind::Capsule, Owner().TransformPoint(center), Owner().Rotation(), kZero,
            radius * std::max({scale.x, scale.y, scale.z})};
}

Shape CapsuleCollider::Describe() const {
    const Vector3 scale = glm::abs(Owner().WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Half the line between the cap centres. Radius 0.5 and height 2 at scale (1, 3, 2) give a
    // radius of 1 and a half line of 2. A height under twice the radius leaves a sphere.
    const float halfLine = std::max(height * scale.y / 2 - worldRadius, 0.0F);
    return {Shape::Kind::Capsule, Owner().TransformPoint(center), Owner().Rotation(), kUp * halfLine, worldRadius};
}

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh, bool convex) : isConvex(convex) {
    SetMesh(std::move(mesh));
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> newMesh) {
    mesh = std::move(newMesh);
    // The test goes through the triangles, so it runs here once and not in each `Describe`. The
    // answer does not follow later changes inside the mesh.
    isBox = mesh && IsBox(*mesh);
    NoteNewShape();
}

void MeshCollider::SetConvex(bool convex) {
    isConvex = convex;
    NoteNewShape();
}

Shape MeshCollider::Describe() const {
    if (!mesh || mesh->TriangleCount() == 0) return {};
    // Comes before the choice of hull or triangles, so a box mesh is a solid box whether convex or
    // not.
    if (isBox) return BoxOn(Owner(), mesh->LocalBounds().Center(), mesh->LocalBounds().Size());
    // Here the fourth field carries the scale, and the mesh is lent as a bare pointer, which
    // `mesh` must keep alive while the shape is in use.
    return {isConvex ? Shape::Kind::Hull : Shape::Kind::Triangles,
            Owner().Position(),
            Owner().Rotation(),
            Owner().WorldScale(),
            0,
            mesh.get()};
}

}  // namespace Zelmor
