/*
 * Builds a prism mesh from a flat outline and shows it on a child object. createPrism removes the
 * last prism, stores the settings and the outline, and BuildShape then triangulates once for both
 * caps, adds the sides, maps the texture and smooths the normals. The vertex order is shared
 * knowledge: the cap at full height comes first, the cap at z = 0 second and the sides last, and
 * MapTexture tells them apart by index alone. An empty renderer means that there is no prism.
 */
#include "curves/extrusion/PolyExtruder.h"

#include "curves/extrusion/Triangulation.h"
#include "engine/geometry/Solids.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Zelmor {
namespace {

constexpr float kCreaseAngle = 60;
// Compared with a squared distance, so a hard edge is found within about 0.032 units of a corner.
constexpr float kHardEdgeSquaredReach = 0.001F;
constexpr float kTextureBorder = 0.005F;

/// Each position marks one corner only.
bool TakeHardEdgeAt(Vector2 corner, std::vector<Vector3>& hardEdges) {
    const auto found = std::ranges::find_if(hardEdges, [corner](Vector3 position) {
        return SquaredLength({Vector2(position) - corner, 0}) < kHardEdgeSquaredReach;
    });
    if (found == hardEdges.end()) return false;
    hardEdges.erase(found);
    return true;
}

void TurnOver(std::vector<int>& triangles) {
    // Corners 0, 1, 2 become 0, 2, 1, which makes the triangle face the other way.
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        std::swap(triangles[first + 1], triangles[first + 2]);
    }
}

}  // namespace

Ref<SceneObject> PolyExtruder::createPrism(std::string name, Ring vertices, const PrismSettings& settings,
                                           std::vector<Vector3> hardEdges) {
    DestroyMeshes();
    prismName = std::move(name);
    prism = settings;
    outline = std::move(vertices);
    // The winding of the side triangles relies on a clockwise outline.
    if (SignedArea(outline) > 0) std::ranges::reverse(outline);
    if (prism.meshMaterial) prismColor = prism.meshMaterial->color;

    const MeshPtr mesh = Mesh::Create(BuildShape(std::move(hardEdges)));
    Ref<SceneObject> object = Owner().CreateChild("mesh_extruded" + prismName);
    if (prism.isExtruded) MoveToLayerNamed(*object, prism.layerForMesh);
    // The collider is added even when it gets no mesh, because DestroyMeshes expects to find one.
    object->AddComponent<MeshCollider>(prism.isExtruded ? mesh : nullptr, prism.isConvex);
    renderer = object->AddComponent<MeshRenderer>(mesh, prism.meshMaterial);
    return object;
}

void PolyExtruder::DestroyMeshes() {
    if (!renderer) return;
    // The collider lets go of the mesh before it is cleared.
    renderer->Owner().GetComponent<MeshCollider>()->SetMesh(nullptr);
    renderer->mesh->Clear();
    Destroy(renderer->Owner());
    renderer = nullptr;
}

void PolyExtruder::updateHeight(float height) {
    prism.meshHeight = height;
    if (prism.isExtruded) Owner().SetLocalScale({1, height, 1});
}

void PolyExtruder::updateColor(Color color) {
    // The colour is remembered even while there is no prism, and an unchanged one does not touch
    // the material.
    if (std::exchange(prismColor, color) != color && renderer) renderer->OwnMaterial().color = color;
}

void PolyExtruder::OnDestroy() {
    if (!meshSaved && renderer) renderer->mesh->Clear();
}

MeshData PolyExtruder::BuildShape(std::vector<Vector3> hardEdges) const {
    const MeshData bottom = Triangulation::triangulate(outline, {}, 0);
    // Reading the indices backwards turns 0, 1, 2 into 2, 1, 0, so this cap faces away from the
    // one at z = 0.
    MeshData mesh{.triangles = {bottom.triangles.rbegin(), bottom.triangles.rend()}};
    for (const Vector3& position : bottom.positions) mesh.positions.push_back(position + kForward * prism.meshHeight);

    if (prism.isExtruded && !bottom.triangles.empty()) {
        const int capVertexCount = Count(bottom.positions);
        mesh.positions.insert(mesh.positions.end(), bottom.positions.begin(), bottom.positions.end());
        for (const int vertex : bottom.triangles) mesh.triangles.push_back(capVertexCount + vertex);
        AddSides(mesh, std::move(hardEdges));
        MapTexture(mesh, capVertexCount);
        if (prism.meshHeight < 0) TurnOver(mesh.triangles);  // built downward, it would face inward
    }
    SmoothNormals(mesh, kCreaseAngle);
    return mesh;
}

void PolyExtruder::AddSides(MeshData& mesh, std::vector<Vector3> hardEdges) const {
    const auto addUpright = [&](Vector2 corner) {
        mesh.positions.insert(mesh.positions.end(), {{corner, 0}, {corner, prism.meshHeight}});
    };
    const int first = Count(mesh.positions);
    for (int index = 0; index < Count(outline); ++index) {
        addUpright(outline[index]);
        // A second upright at the same place keeps the two neighbouring sides from sharing
        // vertices. The first closes the side before the corner, the second starts the one after
        // it.
        if (TakeHardEdgeAt(outline[index], hardEdges)) addUpright(outline[index]);
        const int from = Count(mesh.positions) - 2;
        // The next corner's upright is not there yet, but will start at from + 2; the last side
        // returns to the first upright. For a square whose caps fill vertices 0 to 7, the uprights
        // start at 8, 10, 12 and 14, and the last side joins 14 to 8.
        const int to = index + 1 < Count(outline) ? from + 2 : first;
        mesh.triangles.insert(mesh.triangles.end(), {to, from, from + 1, to + 1, to, from + 1});
    }
}

void PolyExtruder::MapTexture(MeshData& mesh, int capVertexCount) const {
    Bounds bounds;
    for (const Vector3& position : mesh.positions) bounds.Include(position);
    const Vector3 size = bounds.Size();
    // The part of the texture's width given to the caps, half to each. A width of 3 and a height
    // of 1 give 0.75: the cap at z = 0 takes u from 0 to 0.375, and the other runs backwards from
    // 0.875 to 0.5.
    const float capShare = size.x / (size.x + std::abs(prism.meshHeight));
    const auto wrappedU = [&](int vertex, float across) {
        if (vertex < capVertexCount) return (1 + capShare - capShare * across) / 2;
        if (vertex < 2 * capVertexCount) return capShare * across / 2;
        const Vector3 position = mesh.positions[vertex];
        const float up = (1 - capShare) * InverseLerp(0, prism.meshHeight, position.z) / 2;
        return position.x > 0 ? 0.5F + up : 1 - up;
    };
    for (int vertex = 0; vertex < Count(mesh.positions); ++vertex) {
        Vector2 uv = Vector2(mesh.positions[vertex] - bounds.min) / Vector2(size);
        if (prism.uvMode == UV_MODE::CYLINDER) uv.x = wrappedU(vertex, uv.x);
        // Keeps the coordinates off the texture's rim, between 0.005 and 0.995.
        mesh.uvs.push_back(uv * (1 - 2 * kTextureBorder) + kTextureBorder);
    }
}

void MoveToLayerNamed(SceneObject& object, std::string_view name) {
    const int layer = name.empty() ? -1 : Physics::LayerNamed(name);
    if (layer >= 0) object.SetLayer(layer);
}

}  // namespace Zelmor
