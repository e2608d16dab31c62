#pragma once

#include <span>

#include "engine/core/Bounds.h"

namespace Zelmor {

/// A core with a round skin of `radius`. The core is the hull of `points` or, without any, a box; a box that has shrunk
/// to a line makes a capsule, and one that has shrunk to a point a sphere.
struct Convex {
    static Convex Sphere(Vector3 center, float radius) { return {.center = center, .radius = radius}; }
    static Convex Capsule(Vector3 end1, Vector3 end2, float radius);

    /// Of a box core only.
    Bounds WorldBounds() const;

    Vector3 center = kZero;
    glm::mat3 axes{1};
    Vector3 halfSize = kZero;
    std::span<const Vector3> points;
    float radius = 0;
};

/// How two convex shapes lie to each other.
struct Gap {
    double distance;    // between the skins; never less than minus both radii
    glm::dvec3 normal;  // from the second shape to the first; zero when the cores meet
    glm::dvec3 point;   // on the second shape
};

/// With `first` moved by `shift`. It works in doubles, so that a small shape on a long floor is measured exactly.
Gap MeasureGap(const Convex& first, const Convex& second, glm::dvec3 shift = {});

}  // namespace Zelmor
