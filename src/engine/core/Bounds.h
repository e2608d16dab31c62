#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

/// An axis-aligned box. The default one is empty and grows from the first point that it takes in.
struct Bounds {
    Vector3 min{kInfinity};
    Vector3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return IsEmpty() ? kZero : (min + max) * 0.5F; }
    Vector3 Size() const { return IsEmpty() ? kZero : max - min; }

    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const {
        if (IsEmpty()) return {};
        const Vector3 center = TransformPoint(matrix, Center());
        const glm::mat3 reach(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
        const Vector3 extents = reach * (Size() * 0.5F);
        return {center - extents, center + extents};
    }
};

}  // namespace Zelmor
