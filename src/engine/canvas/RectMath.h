#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"

namespace Zelmor {

/// Inside out where the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return HasArea(Intersection(a, b));
}

inline Rect Grown(const Rect& rect, Vector2 margin) {
    return {rect.min - margin, rect.max + margin};
}

/// The point at these fractions of the width and height.
inline Vector2 PointIn(const Rect& rect, Vector2 fraction) {
    return rect.min + rect.Size() * fraction;
}

/// The box in x and y around the rectangle once it is transformed.
inline Rect Transformed(const Rect& rect, const Matrix4& matrix) {
    const Bounds box = Bounds{{rect.min, 0}, {rect.max, 0}}.Transformed(matrix);
    return {box.min, box.max};
}

}  // namespace Zelmor
