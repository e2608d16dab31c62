/*
 * Builds shapes as functions from a point to its signed distance from an edge. Basic shapes
 * measure segments, circles or boxes; the others wrap the functions they are given and change the
 * point before the call or the distance after it. Each result owns its captured data, so shapes
 * can be nested and kept.
 */
#include "engine/canvas/sprites/SpritePainter.h"

namespace Zelmor::Shapes2D {
namespace {

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // Clamping keeps the nearest point between the ends. Equal ends would divide by zero, so they
    // count as one point.
    const float share = from == to ? 0 : Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
    return glm::distance(point, from + along * share);
}

/// Whether a ray from the point toward +x crosses the segment.
bool IsLeftOf(Vector2 point, Vector2 from, Vector2 to) {
    // An end level with the point counts as below it, so a ray through a shared corner isn't
    // counted twice. Level segments stop here, before the division by their height.
    if ((from.y > point.y) == (to.y > point.y)) return false;
    return point.x < LerpUnclamped(from.x, to.x, (point.y - from.y) / (to.y - from.y));
}

}  // namespace

Shape2D Circle(float radius, Vector2 center) {
    return [=](Vector2 point) { return glm::distance(point, center) - radius; };
}

Shape2D Box(Vector2 size, float cornerRadius, Vector2 center) {
    return [=](Vector2 point) {
        // For a 10 by 10 box with corner radius 2, the point (5, 0) gives (2, -3); the length 2
        // less the radius is 0, on the edge. Inside, the second term supplies the negative
        // distance.
        const Vector2 beyond = glm::abs(point - center) - size / 2.0F + cornerRadius;
        return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - cornerRadius;
    };
}

Shape2D Polygon(std::vector<Vector2> corners) {
    return [corners = std::move(corners)](Vector2 point) {
        float distance = kInfinity;
        bool isInside = false;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Vector2& next = corners[(index + 1) % corners.size()];
            distance = std::min(distance, DistanceToSegment(point, corners[index], next));
            // Each crossing flips the answer, so an odd number means inside.
            isInside ^= IsLeftOf(point, corners[index], next);
        }
        return isInside ? -distance : distance;
    };
}

Shape2D Stroke(std::vector<Vector2> points, float width) {
    return [points = std::move(points), width](Vector2 point) {
        float distance = kInfinity;
        for (std::size_t index = 1; index < points.size(); ++index) {
            distance = std::min(distance, DistanceToSegment(point, points[index - 1], points[index]));
        }
        return distance - width / 2;
    };
}

Shape2D Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> corners;
    for (int index = 0; index < 2 * points; ++index) {
        // Five points make ten corners, 36 degrees apart, outer and inner in turn, with the first
        // straight up.
        const float angle = kPi * static_cast<float>(index) / static_cast<float>(points);
        corners.push_back(Vector2(std::sin(angle), std::cos(angle)) * (index % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(std::move(corners));
}

Shape2D Grown(Shape2D shape, float amount) {
    return [shape = std::move(shape), amount](Vector2 point) { return shape(point) - amount; };
}

Shape2D Edge(Shape2D shape, float width) {
    return [shape = std::move(shape), width](Vector2 point) { return std::abs(shape(point)) - width / 2; };
}

Shape2D Moved(Shape2D shape, Vector2 offset) {
    return [shape = std::move(shape), offset](Vector2 point) { return shape(point - offset); };
}

Shape2D Turned(Shape2D shape, float degrees) {
    const float sine = std::sin(degrees * kDegreesToRadians);
    const float cosine = std::cos(degrees * kDegreesToRadians);
    // Turns the point back instead of the shape: at 90 degrees, (0, 1) looks up what the shape has
    // at (1, 0).
    return [shape = std::move(shape), back = glm::mat2(cosine, -sine, sine, cosine)](Vector2 point) {
        return shape(back * point);
    };
}

Shape2D Union(std::vector<Shape2D> shapes) {
    return [shapes = std::move(shapes)](Vector2 point) {
        // With no shapes every point stays infinitely far outside.
        float distance = kInfinity;
        for (const Shape2D& shape : shapes) distance = std::min(distance, shape(point));
        return distance;
    };
}

Shape2D Intersection(Shape2D a, Shape2D b) {
    return [a = std::move(a), b = std::move(b)](Vector2 point) { return std::max(a(point), b(point)); };
}

Shape2D Without(Shape2D shape, Shape2D hole) {
    // Negating the hole's distance swaps its inside and outside, so the intersection keeps what
    // lies beyond it.
    return Intersection(std::move(shape), [hole = std::move(hole)](Vector2 point) { return -hole(point); });
}

}  // namespace Zelmor::Shapes2D
