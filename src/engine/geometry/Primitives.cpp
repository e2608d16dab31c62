/*
 * Builds basic shapes as triangle meshes with normals and uvs. Box faces are flat grids; round
 * shapes become a list of rings that `Spin` turns about y. Both end in `AddGrid`, which winds
 * triangles clockwise as seen from the front. Rings may share a place to make a sharp edge, and
 * `AddUnlessFlat` drops the strips that collapse there, which relies on exactly equal positions.
 * `Extrude` goes through `MeshBuilder` instead.
 */
#include "engine/geometry/Primitives.h"

#include <algorithm>
#include <numeric>

#include "engine/geometry/MeshBuilder.h"

namespace Zelmor::Primitives {
namespace {

struct GridPoint {
    Vector3 position;
    Vector3 normal;
};

/// A point of a lathe's profile, and the way it faces, as (radius, y).
struct Ring {
    Vector2 point;
    Vector2 normal;
};

// Divides as floats, since 1 / 4 in whole numbers is 0. `steps` must not be zero: 0 / 0 is not a
// number and would spread into positions and uvs.
float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Exact at the quarters, so that poles and seams close.
Vector2 OnCircle(float degrees) {
    const Vector2 point(std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians));
    // In floats the cosine of 90 degrees is about -4e-8. Snapping it to 0 lets all points of a
    // pole compare equal.
    return glm::mix(point, glm::round(point), glm::lessThan(glm::abs(point - glm::round(point)), Vector2(1e-6F)));
}

// Compares positions, not indices: vertices at a pole have their own numbers but one place, and a
// triangle with two of them has no area.
void AddUnlessFlat(MeshData& data, int a, int b, int c) {
    const auto& at = data.positions;
    if (at[a] != at[b] && at[b] != at[c] && at[c] != at[a]) data.triangles.insert(data.triangles.end(), {a, b, c});
}

/// Seen from its front, the grid's columns go to the right and its rows go up.
template <class PointAt>
void AddGrid(MeshData& data, int columns, int rows, PointAt pointAt) {
    const int first = Count(data.positions);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const GridPoint point = pointAt(column, row);
            data.positions.push_back(point.position);
            data.normals.push_back(point.normal);
            data.uvs.emplace_back(Share(column, columns), Share(row, rows));
            if (row == 0 || column == 0) continue;
            // The vertex just added; `below` is the one under it. With 2 columns and `first` 0,
            // row 1 and column 1 give 4 and 1, so the triangles are 0, 3, 4 and 0, 4, 1.
            const int above = first + row * (columns + 1) + column;
            const int below = above - columns - 1;
            AddUnlessFlat(data, below - 1, above - 1, above);
            AddUnlessFlat(data, below - 1, above, below);
        }
    }
}

void AddFace(MeshData& data, Vector3 center, Vector3 right, Vector3 up, int columns = 1, int rows = 1) {
    // Up comes first in the product to match the winding: right along x and up along y give -z,
    // towards the viewer.
    const Vector3 normal = Normalized(glm::cross(Normalized(up), Normalized(right)));
    AddGrid(data, columns, rows, [&](int column, int row) {
        return GridPoint{center + right * (Share(column, columns) - 0.5F) + up * (Share(row, rows) - 0.5F), normal};
    });
}

Vector3 Spun(Vector2 point, float degrees) {
    const Vector2 way = OnCircle(degrees);
    return {way.x * point.x, point.y, way.y * point.x};
}

MeshPtr Spin(const std::vector<Ring>& rings, int sides) {
    MeshData data;
    AddGrid(data, sides, Count(rings) - 1, [&](int column, int row) {
        // The last column returns to the first one's place at 360 degrees, but has its own
        // vertices so that u can run from 0 to 1.
        const float angle = 360 * Share(column, sides);
        return GridPoint{Spun(rings[row].point, angle), Spun(rings[row].normal, angle)};
    });
    return Mesh::Create(std::move(data));
}

// Includes both ends, so it adds `steps` + 1 rings.
void AddArc(std::vector<Ring>& rings, Vector2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vector2 normal = OnCircle(Lerp(from, to, Share(step, steps)));
        rings.push_back({center + normal * radius, normal});
    }
}

// A quarter of `sides`, rounded to the nearest and at least 2: 12 gives 3, 8 gives 2.
int QuarterSteps(int sides) {
    return std::max(2, (sides + 2) / 4);
}

float TwiceSignedArea(const std::vector<Vector2>& outline) {
    float area = 0;
    for (int index = 0; index < Count(outline); ++index) {
        const Vector2& next = outline[(index + 1) % outline.size()];
        area += outline[index].x * next.y - next.x * outline[index].y;
    }
    return area;
}

}  // namespace

MeshPtr Box(Vector3 size, int slices) {
    const Vector3 x = kRight * size;
    const Vector3 y = kUp * size;
    const Vector3 z = kForward * size;
    MeshData data;
    // In each pair of faces one axis flips with `side`, which turns the normal outward. Only the
    // four faces along x are sliced, so 3 slices make 4 + 8 * 3 = 28 triangles.
    for (const float side : {-1.0F, 1.0F}) {
        AddFace(data, x * side / 2.0F, z * side, y);
        AddFace(data, y * side / 2.0F, x, z * side, slices);
        AddFace(data, z * side / 2.0F, x * -side, y, slices);
    }
    return Mesh::Create(std::move(data));
}

// A sphere cut into its eight octants, which are pushed apart into the corners.
MeshPtr RoundedBox(Vector3 size, float radius, int steps) {
    // A larger radius would make `core` negative and push the corners past each other.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vector3 core = size / 2.0F - radius;
    // Octants share no vertices. At 1 step, columns 0 to 3 stand at 0, 90, 90 and 180 degrees: the
    // middle two have one normal but different corners, and the cells between them form the flat
    // sides and straight edges.
    const int perOctant = steps + 1;
    const int columns = 4 * perOctant;
    MeshData data;
    AddGrid(data, columns, 2 * perOctant - 1, [&](int column, int row) {
        const int quarter = column % columns / perOctant;
        const int half = row / perOctant;
        const float around = 90 * (static_cast<float>(quarter) + Share(column % perOctant, steps));
        const float up = 90 * (static_cast<float>(half - 1) + Share(row % perOctant, steps));
        const Vector3 normal = Spun(OnCircle(up), around);
        const Vector3 corner(quarter == 0 || quarter == 3 ? 1 : -1, half == 1 ? 1 : -1, quarter < 2 ? 1 : -1);
        return GridPoint{corner * core + normal * radius, normal};
    });
    // Each pole is spread over four corners, which leaves a rectangle open. At 1 step the bottom
    // one is 0, 2, 4, 6, filled by 0, 2, 4 and 0, 4, 6; the top runs the other way round to face
    // up.
    const int top = Count(data.positions) - columns - 1;
    for (const int quarter : {1, 2}) {
        AddUnlessFlat(data, 0, quarter * perOctant, (quarter + 1) * perOctant);
        AddUnlessFlat(data, top, top + (quarter + 1) * perOctant, top + quarter * perOctant);
    }
    return Mesh::Create(std::move(data));
}

MeshPtr Quad(Vector2 size) {
    MeshData data;
    AddFace(data, kZero, kRight * size.x, kUp * size.y);
    return Mesh::Create(std::move(data));
}

MeshPtr Plane(Vector2 size, int cells) {
    MeshData data;
    AddFace(data, kZero, kRight * size.x, kForward * size.y, cells, cells);
    return Mesh::Create(std::move(data));
}

MeshPtr Disc(float radius, int sides) {
    // The profile runs inward, which makes the normal point up.
    MeshData data = Lathe({{radius, 0}, {0, 0}}, sides)->Data();
    std::ranges::transform(data.positions, data.uvs.begin(), [radius](Vector3 position) {
        return Vector2(position.x, position.z) / (2 * radius) + 0.5F;
    });
    return Mesh::Create(std::move(data));
}

MeshPtr Sphere(float radius, int sides) {
    std::vector<Ring> rings;
    AddArc(rings, {0, 0}, radius, -90, 90, 2 * QuarterSteps(sides));
    return Spin(rings, sides);
}

MeshPtr Dome(float radius, int sides) {
    // Two rings facing down make the base. The arc starts on the same rim with outward normals, so
    // that edge stays sharp.
    std::vector<Ring> rings{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(rings, {0, 0}, radius, 0, 90, QuarterSteps(sides));
    return Spin(rings, sides);
}

MeshPtr Capsule(float radius, float height, int sides) {
    // Half of the straight part, which is the strip between the two arcs. A height under twice the
    // radius leaves a sphere.
    const float reach = std::max(0.0F, height / 2 - radius);
    std::vector<Ring> rings;
    AddArc(rings, {0, -reach}, radius, -90, 0, QuarterSteps(sides));
    AddArc(rings, {0, reach}, radius, 0, 90, QuarterSteps(sides));
    return Spin(rings, sides);
}

MeshPtr Cylinder(float radius, float height, int sides) {
    return TaperedCylinder(radius, radius, height, sides);
}

MeshPtr TaperedCylinder(float bottomRadius, float topRadius, float height, int sides) {
    const float top = height / 2;
    // A crease angle of 0 keeps both rims sharp. For a cone the last two points coincide, and
    // `Lathe` skips that step.
    return Lathe({{0, -top}, {bottomRadius, -top}, {topRadius, top}, {0, top}}, sides, 0);
}

MeshPtr Cone(float radius, float height, int sides) {
    return TaperedCylinder(radius, 0, height, sides);
}

MeshPtr Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<Ring> rings;
    // Goes from the inner side by way of the bottom, outside and top, so that the tube faces
    // outward.
    AddArc(rings, {radius, 0}, tubeRadius, -180, 180, tubeSides);
    return Spin(rings, sides);
}

MeshPtr Lathe(const std::vector<Vector2>& profile, int sides, float creaseAngle) {
    const float creaseCosine = std::cos(creaseAngle * kDegreesToRadians);
    std::vector<Ring> rings;
    for (int index = 1; index < Count(profile); ++index) {
        const Vector2 step = profile[index] - profile[index - 1];
        if (step == Vector2(0)) continue;
        const Vector2 normal = glm::normalize(Vector2(step.y, -step.x));
        // The last ring stands where this step starts and has the previous step's normal. A gentle
        // bend blends the two; a sharp one adds a second ring at the same point. At 50 degrees the
        // limit is 0.64, so a bend of 45 (0.71) is smooth and one of 60 (0.5) is an edge.
        if (!rings.empty() && glm::dot(rings.back().normal, normal) > creaseCosine) {
            rings.back().normal = Normalized(rings.back().normal + normal);
        } else {
            rings.push_back({profile[index - 1], normal});
        }
        rings.push_back({profile[index], normal});
    }
    return Spin(rings, sides);
}

MeshPtr Extrude(std::vector<Vector2> outline, float depth) {
    // The winding of the triangles below assumes a counter-clockwise outline.
    if (TwiceSignedArea(outline) < 0) std::ranges::reverse(outline);
    const Vector2 middle = std::reduce(outline.begin(), outline.end()) / static_cast<float>(outline.size());
    const float front = -depth / 2;
    const float back = depth / 2;
    MeshBuilder builder;
    for (int index = 0; index < Count(outline); ++index) {
        const Vector2 from = outline[index];
        const Vector2 to = outline[(index + 1) % outline.size()];
        builder.AddTriangle({middle, front}, {to, front}, {from, front})
            .AddTriangle({middle, back}, {from, back}, {to, back})
            .AddQuad({from, front}, {to, front}, {to, back}, {from, back});
    }
    return builder.Build();
}

std::vector<Vector2> StarOutline(int tips, float outerRadius, float innerRadius) {
    std::vector<Vector2> outline;
    outline.reserve(2 * tips);
    for (int point = 0; point < 2 * tips; ++point) {
        // Even points are tips. With 5 tips, 10 points follow 36 degrees apart, counter-clockwise
        // from 90.
        outline.push_back(OnCircle(90 + 180 * Share(point, tips)) * (point % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

}  // namespace Zelmor::Primitives
