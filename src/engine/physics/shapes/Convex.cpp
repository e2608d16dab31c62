/*
 * Measures how far apart two convex shapes are, each a core with a round skin. MeasureGap works on
 * the cores alone and takes off both radii at the end. A point against a box is solved directly;
 * other pairs go through SearchNearest, which looks for the point nearest to the origin in the
 * difference of the two cores. Farthest supplies corners of that difference, and NearestFace, with
 * the shares from Project, keeps only those that matter.
 */
#include "engine/physics/shapes/Convex.h"

#include <array>

namespace Zelmor {
namespace {

using glm::dvec3;

// Cores nearer than this count as meeting, since so short a difference gives no dependable normal.
constexpr double kCoresMeet = 1e-7;
constexpr int kMaxIterations = 32;

// The point of the core that lies farthest along a direction, which need not be normalised.
dvec3 Farthest(const Convex& shape, dvec3 direction) {
    if (shape.points.empty()) {
        dvec3 corner = shape.center;
        for (int axis = 0; axis < 3; ++axis) {
            const dvec3 reach = shape.axes[axis] * shape.halfSize[axis];
            // An axis of zero size adds nothing, so lines and points need no case of their own.
            corner += glm::dot(reach, direction) < 0 ? -reach : reach;
        }
        return corner;
    }
    return *std::ranges::max_element(shape.points, {},
                                     [&](Vector3 point) { return glm::dot(dvec3(point), direction); });
}

/// A point of the first core minus one of the second.
struct Corner {
    dvec3 difference;
    dvec3 onSecond;
};

// Corners stand in order of arrival, the newest last, and NearestFace relies on that.
struct Simplex {
    std::array<Corner, 4> corners;
    int count = 0;
    Corner nearest;  // to the origin

    double SquaredDistance() const { return glm::dot(nearest.difference, nearest.difference); }
};

/// The corners' shares in the point of their line, plane or space that is nearest to the origin; zeros when degenerate.
std::array<double, 4> Project(const Simplex& simplex) {
    const dvec3 first = simplex.corners[0].difference;
    const auto edge = [&](int corner) { return simplex.corners[corner].difference - first; };
    if (simplex.count == 1) return {1};

    const dvec3 a = edge(1);
    if (simplex.count == 2) {
        // For corners (1, 1) and (1, -3) the edge is (0, -4), so this is 4 / 16 = 0.25, and the
        // shares 0.75 and 0.25 give the nearest point (1, 0).
        const double along = -glm::dot(first, a) / glm::dot(a, a);
        return {1 - along, along};
    }
    const dvec3 b = edge(2);
    const dvec3 normal = glm::cross(a, b);
    // A triangle has no third edge, so its normal stands in; the volume is then zero only when the
    // corners lie on one line.
    const dvec3 c = simplex.count == 3 ? normal : edge(3);
    const double volume = glm::dot(normal, c);
    // Zeros make NearestFace try every smaller face that holds the newest corner.
    if (std::abs(volume) < 1e-18) return {};
    // Cramer's rule: a vector times a matrix takes the dot product with each column, which gives
    // the shares of a, b and c.
    const dvec3 shares = -first * glm::dmat3(glm::cross(b, c), glm::cross(c, a), normal) / volume;
    const double last = simplex.count == 4 ? shares.z : 0;
    return {1 - shares.x - shares.y - last, shares.x, shares.y, last};
}

/// The face of the simplex, itself included, that is nearest to the origin. The newest corner is always part of it.
Simplex NearestFace(Simplex simplex) {
    const std::array<double, 4> shares = Project(simplex);
    simplex.nearest = {};
    // With all shares positive the nearest point lies within this face. A single corner has a
    // share of 1, which ends the recursion.
    if (std::all_of(shares.begin(), shares.begin() + simplex.count, [](double share) { return share > 0; })) {
        for (int index = 0; index < simplex.count; ++index) {
            simplex.nearest.difference += simplex.corners[index].difference * shares[index];
            simplex.nearest.onSecond += simplex.corners[index].onSecond * shares[index];
        }
        return simplex;
    }
    Simplex best{.nearest = {dvec3(kInfinity)}};
    // Stops short of the last corner, the newest, which must stay.
    for (int dropped = 0; dropped < simplex.count - 1; ++dropped) {
        // A positive share means that the nearest point is not beyond the face opposite this
        // corner, so dropping it is not tried.
        if (shares[dropped] > 0) continue;
        Simplex face;
        for (int index = 0; index < simplex.count; ++index) {
            if (index != dropped) face.corners[face.count++] = simplex.corners[index];
        }
        face = NearestFace(face);
        if (face.SquaredDistance() < best.SquaredDistance()) best = face;
    }
    return best;
}

/// The Gilbert-Johnson-Keerthi search.
Corner SearchNearest(const Convex& first, const Convex& second, dvec3 shift) {
    const auto cornerToward = [&](dvec3 direction) {
        const dvec3 onSecond = Farthest(second, -direction);
        return Corner{Farthest(first, direction) + shift - onSecond, onSecond};
    };
    // Starts on the sides that face each other. The shift belongs to the first shape, so it is
    // taken off the way to the second.
    const Corner start = cornerToward(dvec3(second.center - first.center) - shift);
    Simplex simplex{.corners = {start}, .count = 1, .nearest = start};
    // Four corners are left only when they enclose the origin, which means that the cores overlap.
    for (int iteration = 0; iteration < kMaxIterations && simplex.count < 4; ++iteration) {
        const double squared = simplex.SquaredDistance();
        if (squared < kCoresMeet * kCoresMeet) break;
        const Corner next = cornerToward(-simplex.nearest.difference);
        // The newest corner bounds how much nearer the search can still get; it stops when that is
        // a tiny part of the squared distance.
        if (squared - glm::dot(next.difference, simplex.nearest.difference) <= squared * 1e-8) break;

        Simplex grown = simplex;
        grown.corners[grown.count++] = next;
        grown = NearestFace(grown);
        // Rounding can keep a step from getting nearer, and NearestFace answers with an infinite
        // distance when no face will do. The last good simplex is kept in both cases.
        if (grown.SquaredDistance() >= squared) break;
        simplex = grown;
    }
    return simplex.nearest;
}

Corner NearestOnBox(dvec3 point, const Convex& box) {
    const glm::dmat3 axes = box.axes;
    // Multiplying from the left applies the transposed axes, which turns the point into the box's
    // own space.
    const dvec3 local = (point - dvec3(box.center)) * axes;
    // A local point (3, 0.5, 0) and a half size of 1 each way leave (2, 0, 0); a point inside
    // leaves zero.
    const dvec3 difference = axes * (local - glm::clamp(local, dvec3(-box.halfSize), dvec3(box.halfSize)));
    return {difference, point - difference};
}

}  // namespace

Convex Convex::Capsule(Vector3 end1, Vector3 end2, float radius) {
    // The box is a line along its own up axis, turned to run between the ends: ends 4 apart give a
    // half size of 2 there and zero elsewhere.
    return {.center = (end1 + end2) * 0.5F,
            .axes = glm::mat3_cast(FromToRotation(kUp, end2 - end1)),
            .halfSize = kUp * glm::distance(end1, end2) * 0.5F,
            .radius = radius};
}

Bounds Convex::WorldBounds() const {
    // Absolute axes add up the reach of a turned box: with half size 1 and a turn of 45 degrees
    // about y, it reaches about 1.41 along x and z.
    const Vector3 reach = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * halfSize + radius;
    return {center - reach, center + reach};
}

Gap MeasureGap(const Convex& first, const Convex& second, dvec3 shift) {
    const bool isPointAndBox = first.points.empty() && first.halfSize == kZero && second.points.empty();
    const Corner nearest =
        isPointAndBox ? NearestOnBox(dvec3(first.center) + shift, second) : SearchNearest(first, second, shift);
    const double distance = glm::length(nearest.difference);
    const dvec3 normal = distance > kCoresMeet ? nearest.difference / distance : dvec3(0);
    // Cores 3 apart with radii 1 and 0.5 have a gap of 1.5. The point moves from the second core
    // out to its skin.
    return {distance - first.radius - second.radius, normal, nearest.onSecond + normal * double{second.radius}};
}

}  // namespace Zelmor
