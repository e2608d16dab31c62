/*
 * Measures, repairs and triangulates flat polygons, and thins out lines of points. Rings are kept
 * open, without a repeat of the first point; they are closed on the way into GEOS and opened again
 * on the way out. MakePolygon and Repaired prepare the input, and OutlinesOf reads results back.
 * Simplifying is separate and works on 3D points without GEOS.
 */
#include "engine/geometry/Polygon.h"

#include <map>
#include <memory>
#include <span>

#include <geos_c.h>

namespace Zelmor {
namespace {

constexpr int kLeastCorners = 3;
// Multiplied with the square root of the area: a shape of area 100 grows by 10 * 0.0002 = 0.002.
constexpr double kJoiningGrowth = 2e-4;  // of the shape's size

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - b.x * a.y;
}

GEOSContextHandle_t Geos() {
    // Made on first use and shared by all calls here. A GEOS context must not be used by two
    // threads at once.
    static const std::unique_ptr<GEOSContextHandle_HS, decltype(&GEOS_finish_r)> context(GEOS_init_r(), &GEOS_finish_r);
    return context.get();
}

struct GeometryDeleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(Geos(), geometry); }
};
/// Null when the operation that made it failed.
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

bool IsUsable(const Ring& ring) {
    // The sum is finite only if both coordinates are, so one test covers NaN and infinity in
    // either.
    return Count(ring) >= kLeastCorners &&
           std::ranges::all_of(ring, [](Vector2 point) { return std::isfinite(point.x + point.y); });
}

GEOSGeometry* NewRing(const Ring& ring) {
    GEOSCoordSequence* points = GEOSCoordSeq_create_r(Geos(), ring.size() + 1, 2);
    for (unsigned index = 0; index <= ring.size(); ++index) {
        // The remainder brings the extra last index back to the first point: a triangle is written
        // as points 0, 1, 2, 0.
        const Vector2& point = ring[index % ring.size()];
        GEOSCoordSeq_setXY_r(Geos(), points, index, point.x, point.y);
    }
    // The ring takes over the coordinate sequence, so it is not destroyed here.
    return GEOSGeom_createLinearRing_r(Geos(), points);
}

Geometry MakePolygon(const Ring& outline, const std::vector<Ring>& holes) {
    if (!IsUsable(outline)) return {};
    std::vector<GEOSGeometry*> inner;
    for (const Ring& hole : holes) {
        if (IsUsable(hole)) inner.push_back(NewRing(hole));
    }
    // The polygon takes over the outline and hole rings, which is why they are handled as raw
    // pointers until now.
    return Geometry(GEOSGeom_createPolygon_r(Geos(), NewRing(outline), inner.data(), inner.size()));
}

/// Polygons only: whatever collapses to a line is dropped.
Geometry Repaired(const Geometry& polygon) {
    if (!polygon) return {};
    GEOSMakeValidParams* settings = GEOSMakeValidParams_create_r(Geos());
    GEOSMakeValidParams_setMethod_r(Geos(), settings, GEOS_MAKE_VALID_STRUCTURE);
    GEOSMakeValidParams_setKeepCollapsed_r(Geos(), settings, 0);
    Geometry repaired(GEOSMakeValidWithParams_r(Geos(), polygon.get(), settings));
    GEOSMakeValidParams_destroy_r(Geos(), settings);
    return repaired;
}

Ring OutlineOf(const GEOSGeometry* polygon) {
    // Both pointers belong to the polygon and must not be freed or outlive it.
    const GEOSCoordSequence* points = GEOSGeom_getCoordSeq_r(Geos(), GEOSGetExteriorRing_r(Geos(), polygon));
    unsigned count = 0;
    GEOSCoordSeq_getSize_r(Geos(), points, &count);
    Ring ring;
    // Stops one short, to leave out the closing repeat of the first point.
    for (unsigned index = 0; index + 1 < count; ++index) {
        glm::dvec2 point;
        GEOSCoordSeq_getXY_r(Geos(), points, index, &point.x, &point.y);
        ring.emplace_back(point);
    }
    return ring;
}

std::vector<Ring> OutlinesOf(const Geometry& polygons) {
    if (!polygons || GEOSisEmpty_r(Geos(), polygons.get()) != 0) return {};
    // A single polygon counts as a collection of one, so it needs no case of its own.
    std::vector<Ring> rings(GEOSGetNumGeometries_r(Geos(), polygons.get()));
    for (int index = 0; index < Count(rings); ++index) {
        rings[index] = OutlineOf(GEOSGetGeometryN_r(Geos(), polygons.get(), index));
    }
    return rings;
}

Geometry WithLoopsJoined(const Geometry& loops) {
    double area = 0;
    if (!loops || GEOSArea_r(Geos(), loops.get(), &area) == 0 || area <= 0) return {};
    constexpr double kMitreLimit = 5;
    // Growing the loops slightly makes those that touch in a point overlap and merge, as in a
    // figure of eight. Mitred joins keep the corners from being rounded off.
    return Geometry(GEOSBufferWithStyle_r(Geos(), loops.get(), std::sqrt(area) * kJoiningGrowth, 1, GEOSBUF_CAP_FLAT,
                                          GEOSBUF_JOIN_MITRE, kMitreLimit));
}

/// Appends what is kept of the points, but for the last one.
void KeepNeeded(std::span<const Vector3> points, float tolerance, std::vector<Vector3>& kept) {
    const auto distance = [&](Vector3 point) { return DistanceToLine(point, points.front(), points.back()); };
    const auto farthest = std::ranges::max_element(points.begin() + 1, points.end() - 1, {}, distance);
    // With two points the searched range is empty and `farthest` is no inner point, so the size
    // has to be tested first.
    if (points.size() > 2 && distance(*farthest) > tolerance) {
        KeepNeeded({points.begin(), farthest + 1}, tolerance, kept);
        // Both halves contain the farthest point, but the first leaves out its last one, so it is
        // kept once.
        KeepNeeded({farthest, points.end()}, tolerance, kept);
    } else {
        kept.push_back(points.front());
    }
}

}  // namespace

float SignedArea(const Ring& ring) {
    float twice = 0;
    // The shoelace sum: a counterclockwise unit square from the origin gives 0 + 1 + 1 + 0 = 2,
    // hence an area of 1, and clockwise it gives -1.
    for (int index = 0; index < Count(ring); ++index) twice += Cross(ring[index], ring[(index + 1) % Count(ring)]);
    return twice / 2;
}

Vector2 Centroid(const Ring& ring) {
    const float area = SignedArea(ring);
    if (area == 0) return {};
    Vector2 sum;
    for (int index = 0; index < Count(ring); ++index) {
        const Vector2& next = ring[(index + 1) % Count(ring)];
        sum += (ring[index] + next) * Cross(ring[index], next);
    }
    // Sum and area change sign together, so the winding does not matter. For the unit square it is
    // (3, 3) / 6 = (0.5, 0.5).
    return sum / (6 * area);
}

Ring SimpleContour(const Ring& ring) {
    const Geometry polygon = MakePolygon(ring, {});
    // GEOS answers 2 when the check itself fails, so only 1 counts as valid.
    if (polygon && GEOSisValid_r(Geos(), polygon.get()) == 1) {
        Ring distinct = ring;
        // A valid ring may still repeat points. `unique` compares neighbours only, so the last and
        // first are compared separately.
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        if (distinct.back() == distinct.front()) distinct.pop_back();
        return distinct;
    }
    const std::vector<Ring> outlines = OutlinesOf(WithLoopsJoined(Repaired(polygon)));
    if (outlines.empty()) return {};
    // Only the largest outline survives, whichever way it is wound, since GEOS need not keep the
    // input's winding.
    return std::ranges::max(outlines, {}, [](const Ring& outline) { return std::abs(SignedArea(outline)); });
}

PlanarMesh TriangulatePolygon(const Ring& outline, const std::vector<Ring>& holes) {
    const Geometry polygon = Repaired(MakePolygon(outline, holes));
    if (!polygon) return {};

    PlanarMesh mesh;
    std::map<std::pair<float, float>, int> indices;
    for (Ring& triangle : OutlinesOf(Geometry(GEOSConstrainedDelaunayTriangulation_r(Geos(), polygon.get())))) {
        // Makes all triangles counterclockwise, with a positive cross product.
        if (Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]) < 0) std::swap(triangle[1], triangle[2]);
        for (const Vector2& corner : triangle) {
            // Triangles arrive with their own copies of the corners; equal coordinates are joined
            // into one point here. The count before the insertion is the new point's index.
            const auto [entry, isNew] = indices.try_emplace({corner.x, corner.y}, Count(mesh.points));
            if (isNew) mesh.points.push_back(corner);
            mesh.triangles.push_back(entry->second);
        }
    }
    return mesh;
}

float DistanceToLine(Vector3 point, Vector3 start, Vector3 end) {
    // Happens for the closed line from SimplifyRing, whose two ends coincide and give no
    // direction.
    if (NearlyEqual(start, end)) return glm::distance(point, start);
    // The parallelogram's area divided by its base is the height of the point above the line.
    return glm::length(glm::cross(point - start, end - start)) / glm::distance(start, end);
}

std::vector<Vector3> SimplifyLine(const std::vector<Vector3>& points, float tolerance) {
    if (points.size() < 2) return points;
    std::vector<Vector3> kept;
    KeepNeeded(points, tolerance, kept);
    // KeepNeeded leaves out the last point at every level, so it is added once here.
    kept.push_back(points.back());
    return kept;
}

std::vector<Vector3> SimplifyRing(std::vector<Vector3> points, float tolerance) {
    if (points.empty()) return points;
    // Closing the ring lets its last edge be simplified too; the first point is always kept. The
    // repeat is removed again afterwards.
    points.push_back(points.front());
    points = SimplifyLine(points, tolerance);
    points.pop_back();
    return points;
}

}  // namespace Zelmor
