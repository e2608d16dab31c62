#pragma once

#include <array>

#include "engine/core/Bounds.h"

namespace Zelmor {

/// The space that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        const Matrix4 rows = glm::transpose(viewProjection);
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// May be true for a box just outside an edge. It is false for an empty box.
    bool Touches(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        const Vector4 center(bounds.Center(), 1);
        const Vector3 extents = bounds.Size() * 0.5F;
        return std::ranges::all_of(planes, [&](Vector4 plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), extents) >= 0;
        });
    }

private:
    std::array<Vector4, 6> planes;  // facing inward
};

}  // namespace Zelmor
