/*
 * Fills an outline with holes by rotating it to face z, triangulating it there and taking the
 * points back, and can sweep the flat mesh into a solid. The member CreateMesh reads the curves
 * into outside and holes, and the static one works on those stored points, so reading comes first.
 * The stored normal steers both the flattening and a sweep without a path. The finished renderer
 * goes to the clones.
 */
#include "curves/extrusion/PolygonExtrusion.h"

#include <map>

#include "curves/extrusion/PolyExtruder.h"
#include "curves/extrusion/PolygonExtrusionClone.h"
#include "engine/core/Log.h"
#include "engine/geometry/Solids.h"
#include "engine/physics/Collider.h"

namespace Zelmor {
namespace {

/// Zero for an outline without area.
Vector3 NormalOf(const std::vector<Vector3>& outline) {
    Vector3 sum = kZero;
    for (int index = 1; index + 1 < Count(outline); ++index) {
        // A fan of triangles around the first point. In a concave outline the parts that lie
        // outside cancel out, so the sum still points along the true normal.
        sum += glm::cross(outline[index] - outline.front(), outline[index + 1] - outline.front());
    }
    return Normalized(sum);
}

void AddBackFaces(MeshData& mesh) {
    const MeshData front = mesh;
    mesh.positions.insert(mesh.positions.end(), front.positions.begin(), front.positions.end());
    for (int corner = 0; corner < Count(front.triangles); ++corner) {
        // Reverses each triangle: corners 0, 1, 2 read 2, 1, 0, and 3, 4, 5 read 5, 4, 3. The
        // copied vertices let the back have normals of its own.
        const int mirrored = corner + 2 - 2 * (corner % 3);
        mesh.triangles.push_back(front.triangles[mirrored] + Count(front.positions));
    }
}

/// Unstretched: the longer side runs from 0 to 1.
MeshData WithPlanarTexture(const Mesh& flat) {
    MeshData mesh = flat.Data();
    const Bounds& bounds = flat.LocalBounds();
    // One divisor for both axes keeps the proportions: a 4 by 2 shape in the x-y plane reaches 1
    // and 0.5.
    const float side = std::max(bounds.Size().x, bounds.Size().y);
    for (const Vector3& position : mesh.positions) mesh.uvs.push_back(Vector2(position - bounds.min) / side);
    return mesh;
}

}  // namespace

void PolygonExtrusion::CreateMesh() {
    if (!outsideBezierCurve) return;
    outside = Read(*outsideBezierCurve);
    holes.clear();
    for (const auto& hole : holeBezierCurves) {
        if (hole) holes.push_back(Read(*hole));
    }

    const MeshPtr mesh = CreateMesh(*this, doubleSided);
    renderer = Owner().CreateChild(meshName)->AddComponent<MeshRenderer>(mesh, polygonMaterial);
    if (!mesh) return;
    // Texture coordinates go in before the sweep, which starts from this mesh's data.
    mesh->Set(WithPlanarTexture(*mesh));
    if (extrudeMesh) MakeSolid(mesh->Data());

    std::erase_if(polygonExtrusionClones,
                  [this](const auto& clone) { return !clone || clone->polygonExtrusionHoleSource != this; });
    RebuildClones({&renderer, 1});
}

MeshPtr PolygonExtrusion::CreateMesh(PolygonExtrusion& polygon, bool doubleSided) {
    const Outline& outside = polygon.outside;
    if (NormalOf(outside) == kZero) return nullptr;
    // A normal that is already set is kept, so the side chosen through CalcPlaneNormal survives a
    // rebuild.
    if (polygon.normal == kZero) polygon.normal = NormalOf(outside);
    if (polygon.IsTriangle()) {
        if (fullDebug) Log::Info("The outline is a single triangle");
        return Mesh::Create({.positions = {outside.begin(), outside.begin() + 3}, .triangles = {0, 1, 2}});
    }

    MeshData mesh = polygon.Triangulate();
    if (mesh.triangles.empty()) return nullptr;
    if (doubleSided) AddBackFaces(mesh);
    return Mesh::Create(std::move(mesh));
}

void PolygonExtrusion::EraseMesh() {
    ReleaseMesh();
    if (renderer) Destroy(renderer->Owner());
    renderer = nullptr;
    for (const auto& clone : Clones()) {
        clone->EraseClones();
        // An unassigned clone is adopted, as the next CreateMesh drops those that do not name this
        // source.
        if (!clone->polygonExtrusionHoleSource) clone->polygonExtrusionHoleSource = this;
    }
    // Reset only after ReleaseMesh has read it, so that the next mesh is cleared with its object
    // again.
    meshSaved = false;
}

void PolygonExtrusion::CalcPlaneNormal(Vector3 hint) {
    // Fewer than three points give a zero normal, which CreateMesh takes as not yet worked out.
    normal = NormalOf({outside.begin(), outside.begin() + std::min(3, Count(outside))});
    if (glm::dot(normal, hint) < 0) normal = -normal;
}

void PolygonExtrusion::OnCreated() {
    if (createMeshAtStart) CreateMesh();
}

PolygonExtrusion::Outline PolygonExtrusion::Read(BezierCurve& curve) const {
    Sample(curve);
    Outline points = curve.GetBezierPointList(BEZIER_POINT_TYPE::GLOBAL_POSITION);
    if (const float tolerance = ToleranceAt(Owner()); tolerance > 0) points = SimplifyRing(points, tolerance);
    // Comes after simplifying, which works on world positions. Rotation and scale are left in.
    for (Vector3& point : points) point -= Owner().Position();
    return points;
}

bool PolygonExtrusion::IsTriangle() const {
    // A closed triangle may repeat its first point as a fourth.
    return holes.empty() && (Count(outside) == 3 || (Count(outside) == 4 && NearlyEqual(outside[0], outside[3])));
}

MeshData PolygonExtrusion::Triangulate() const {
    const Quaternion ontoPlane = FromToRotation(normal, kForward);
    // Maps each flattened point to the position it came from, so that outline points return
    // exactly, without rounding from the rotation.
    std::map<std::pair<float, float>, Vector3> unrotated;
    const auto flatten = [&](const Outline& outline) {
        Ring ring;
        for (const Vector3& point : outline) {
            const Vector2 flat = ring.emplace_back(ontoPlane * point);
            unrotated[{flat.x, flat.y}] = point;
        }
        return ring;
    };
    std::vector<Ring> flatHoles;
    std::ranges::transform(holes, std::back_inserter(flatHoles), flatten);
    const PlanarMesh planar = TriangulatePolygon(flatten(outside), flatHoles);

    // All points of a flat outline share this depth after the rotation. A point that the
    // triangulation added is not in the map and needs it to be turned back.
    const float depth = (ontoPlane * outside.front()).z;
    MeshData mesh{.triangles = planar.triangles};
    for (const Vector2& point : planar.points) {
        const auto known = unrotated.find({point.x, point.y});
        mesh.positions.push_back(known != unrotated.end() ? known->second
                                                          : glm::conjugate(ontoPlane) * Vector3(point, depth));
    }
    return mesh;
}

std::vector<Matrix4> PolygonExtrusion::SweepFrames() const {
    const Matrix4 toLocal = glm::inverse(Owner().LocalToWorld());
    const auto frameAt = [&](Vector3 position, Quaternion rotation) {
        // The flat points are offsets in the world's axes, so a frame first places them in the
        // world and then brings them into the object's space.
        return toLocal * Compose(position, rotation, kOne);
    };
    if (!extrusionCurve) {
        const Vector3 position = Owner().Position();
        // Two frames make a straight sweep, from the outline to extrusionDepth behind it.
        return {frameAt(position, kNoRotation), frameAt(position - normal * extrusionDepth, kNoRotation)};
    }
    Sample(*extrusionCurve);
    std::vector<Matrix4> frames;
    for (const BezierPoint& point : extrusionCurve->bezierPointList()) {
        frames.push_back(frameAt(point.globalPosition, point.globalRotation));
    }
    return frames;
}

void PolygonExtrusion::MakeSolid(const MeshData& flat) {
    // The flat data belongs to the mesh that is replaced below, so it is used up before that.
    MeshData solid = Sweep(flat, SweepFrames());
    SmoothNormals(solid, meshSmoothingAngle);
    renderer->mesh = Mesh::Create(std::move(solid));
    if (!addMeshCollider) return;
    MoveToLayerNamed(renderer->Owner(), layer);
    renderer->Owner().AddComponent<MeshCollider>(renderer->mesh, convexCollider);
}

void PolygonExtrusion::ReleaseMesh() const {
    // The renderer may hold no mesh, since CreateMesh adds one even for outlines that enclose
    // nothing.
    if (!meshSaved && renderer && renderer->mesh) renderer->mesh->Clear();
}

}  // namespace Zelmor
