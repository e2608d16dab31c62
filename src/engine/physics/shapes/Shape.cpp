/*
 * Answers touch and sweep questions about a collider in world space. Solid::Set stores the shape
 * and its bounds, while a mesh's points and triangles are laid out later, by PlaceMesh or by the
 * first question that comes near. AnyPiece picks the convex pieces whose bounds reach into a
 * region, and the touch tests and Sweep give each piece to MeasureGap. Sweep follows each piece
 * with an Approach, which moves by steps that cannot pass through it.
 */
#include "engine/physics/shapes/Shape.h"

namespace Zelmor {
namespace {

constexpr double kArrived = 1e-5;
// Half of the touch distance: a shape that never sinks in this far only grazes.
constexpr double kGrazeDepth = kTouchDistance / 2;
constexpr double kClearlyClosing = 0.1;
constexpr int kMaxAdvances = 32;

/// A convex shape on a straight way toward another. It advances by as much as is sure to be free, again and again.
struct Approach {
    // Only references are held, so both shapes must outlive the approach.
    const Convex& moving;
    const Convex& target;
    glm::dvec3 direction;
    Gap gap;
    double travelled = 0;

    // The part of each unit travelled that closes the gap: 1 head on, 0 sideways, negative when
    // moving apart. The direction must have unit length.
    double Closing() const { return -glm::dot(direction, gap.normal); }

    /// False if the two never overlap by `depth`.
    bool Advance(double depth, double maxDistance) {
        // Running out of advances counts as arriving.
        for (int advance = 0; advance < kMaxAdvances && gap.distance + depth > kArrived; ++advance) {
            // Convex shapes that slide past or move apart along the normal will not meet later,
            // and the division below needs a share above zero.
            if (Closing() < 1e-6) return false;
            // A gap of 2 closed at a share of 0.5 leaves 4 free to travel.
            travelled += (gap.distance + depth) / Closing();
            if (travelled > maxDistance) return false;
            const glm::dvec3 lastNormal = gap.normal;
            gap = MeasureGap(moving, target, direction * travelled);
            // Once the cores meet there is no normal to measure, so the last one is kept for
            // Closing and for the hit.
            if (gap.distance + moving.radius + target.radius < kArrived) gap.normal = lastNormal;
        }
        return true;
    }

    bool OnlyGrazes() const {
        // Depth can be measured only as far as the skins reach, so shapes with hardly any skin are
        // not tested for grazing.
        if (Closing() > kClearlyClosing || moving.radius + target.radius < kTouchDistance) return false;
        // Goes on with a copy, so that the hit's own distance and gap stay as they are.
        return !Approach(*this).Advance(kGrazeDepth, kInfinity);
    }
};

}  // namespace

Bounds Shape::OwnBounds() const {
    if (IsMesh()) return mesh->LocalBounds().Transformed(Compose(kZero, kNoRotation, size));
    return {-size - radius, size + radius};
}

void Solid::Set(const Shape& newShape) {
    shape = newShape;
    // Points laid out for an earlier shape no longer count, and the next question replaces them.
    isMeshPlaced = false;
    if (shape.IsMesh()) {
        bounds = shape.mesh->LocalBounds().Transformed(Compose(shape.center, shape.rotation, shape.size));
    } else {
        core = {shape.center, glm::mat3_cast(shape.rotation), shape.size, {}, shape.radius};
        bounds = shape.kind == Shape::Kind::None ? Bounds() : core.WorldBounds();
    }
}

// Fills mutable members although it is const, so the first question about a mesh must not run on
// several threads at once.
void Solid::PlaceMesh() const {
    if (!shape.IsMesh()) return;
    const MeshData& data = shape.mesh->Data();
    const Matrix4 matrix = Compose(shape.center, shape.rotation, shape.size);
    points.clear();
    for (const Vector3& position : data.positions) points.push_back(TransformPoint(matrix, position));
    // A hull needs its points alone. For triangles, six indices make two.
    triangles.resize(shape.kind == Shape::Kind::Triangles ? data.triangles.size() / 3 : 0);
    auto index = data.triangles.begin();
    for (Triangle& triangle : triangles) {
        triangle.bounds = {};
        for (Vector3& corner : triangle.corners) triangle.bounds.Include(corner = points[*index++]);
    }
    isMeshPlaced = true;
}

template <class Visit>
bool Solid::AnyPiece(const Bounds& region, const Visit& visit) const {
    // Tested before the mesh is laid out, so that questions far away from it cost nothing more.
    if (!Overlap(bounds, region, kTouchDistance)) return false;
    if (!shape.IsMesh()) return visit(core, bounds);
    if (!isMeshPlaced) PlaceMesh();
    if (shape.kind == Shape::Kind::Hull) return visit(Convex{.center = bounds.Center(), .points = points}, bounds);
    return std::ranges::any_of(triangles, [&](const Triangle& triangle) {
        // The first corner serves as the centre, which only gives the search its starting
        // direction.
        return Overlap(triangle.bounds, region, kTouchDistance) &&
               visit(Convex{.center = triangle.corners[0], .points = triangle.corners}, triangle.bounds);
    });
}

bool Solid::Touches(const Solid& other) const {
    // Takes the other's pieces one by one and tries each against this solid's, so two meshes are
    // compared triangle by triangle.
    return other.AnyPiece(bounds, [&](const Convex& piece, const Bounds& around) { return Touches(piece, around); });
}

bool Solid::Touches(const Convex& other, const Bounds& otherBounds) const {
    return AnyPiece(otherBounds, [&](const Convex& piece, const Bounds& /*around*/) {
        return MeasureGap(other, piece).distance <= kTouchDistance;
    });
}

std::optional<SweepHit> Solid::Sweep(const Convex& moving, Vector3 direction, float maxDistance) const {
    Bounds swept = moving.WorldBounds();
    // The box then covers the start, the end and all that lies between.
    swept.Include({swept.min + direction * maxDistance, swept.max + direction * maxDistance});

    std::optional<SweepHit> nearest;
    const bool touchesAtStart = AnyPiece(swept, [&](const Convex& piece, const Bounds& /*around*/) {
        Approach approach{moving, piece, direction, MeasureGap(moving, piece)};
        // Ends the walk and discards the whole solid, even if an earlier piece has already given a
        // hit.
        if (approach.gap.distance <= kTouchDistance) return true;
        // Once there is a hit, later pieces are followed only as far as that.
        if (approach.Advance(0, nearest ? nearest->distance : maxDistance) && !approach.OnlyGrazes()) {
            nearest = {static_cast<float>(approach.travelled), approach.gap.point, approach.gap.normal};
        }
        return false;
    });
    return touchesAtStart ? std::nullopt : nearest;
}

}  // namespace Zelmor
