#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/Mesh.h"
#include "engine/physics/shapes/Convex.h"

namespace Zelmor {

/// Shapes this near to each other touch.
inline constexpr float kTouchDistance = 0.001F;

inline Bounds Grown(const Bounds& bounds, Vector3 by) {
    return {bounds.min - by, bounds.max + by};
}

inline bool Overlap(const Bounds& a, const Bounds& b, float slack = 0) {
    return a.min.x - slack <= b.max.x && b.min.x - slack <= a.max.x && a.min.z - slack <= b.max.z &&
           b.min.z - slack <= a.max.z && a.min.y - slack <= b.max.y && b.min.y - slack <= a.max.y;
}

/// A collider as it lies in the world.
struct Shape {
    enum class Kind { None, Box, Capsule, Hull, Triangles };

    bool IsMesh() const { return kind == Kind::Hull || kind == Kind::Triangles; }
    /// Around the shape, along its own axes and from its own centre.
    Bounds OwnBounds() const;

    Kind kind = Kind::None;
    Vector3 center = kZero;
    Quaternion rotation = kNoRotation;
    Vector3 size = kZero;  // half a box, half a capsule's line, or a mesh's scale
    float radius = 0;
    const Mesh* mesh = nullptr;
};

struct SweepHit {
    float distance;
    Vector3 point;
    Vector3 normal;
};

/// A shape made ready for questions.
class Solid {
public:
    void Set(const Shape& newShape);
    const Shape& Form() const { return shape; }
    const Bounds& WorldBounds() const { return bounds; }

    bool Touches(const Solid& other) const;
    bool Touches(const Convex& other, const Bounds& otherBounds) const;
    /// Where `moving` first meets this shape on its way along a unit direction, unless it touches at the start.
    std::optional<SweepHit> Sweep(const Convex& moving, Vector3 direction, float maxDistance) const;
    /// Lays a mesh out in the world ahead of the first question about it, which would otherwise do it.
    void PlaceMesh() const;

private:
    struct Triangle {
        std::array<Vector3, 3> corners;
        Bounds bounds;
    };

    /// Visits the convex pieces that reach into a region, until a visit answers true.
    template <class Visit>
    bool AnyPiece(const Bounds& region, const Visit& visit) const;

    Bounds bounds;
    Shape shape;
    Convex core;
    mutable bool isMeshPlaced = false;  // most meshes are never asked about
    mutable std::vector<Vector3> points;
    mutable std::vector<Triangle> triangles;
};

}  // namespace Zelmor
