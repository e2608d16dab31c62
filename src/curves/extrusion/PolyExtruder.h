#pragma once

#include <string>

#include "engine/geometry/Polygon.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

enum class UV_MODE {
    PROJECTION,  ///< Straight through, along z.
    CYLINDER,    ///< Wrapped around both caps and the sides between them.
};

struct PrismSettings {
    float meshHeight = 0.25F;
    MaterialPtr meshMaterial;
    bool isExtruded = true;  // otherwise only the top cap is built, and nothing collides with it
    UV_MODE uvMode = UV_MODE::PROJECTION;
    bool isConvex = false;
    std::string layerForMesh;  // empty keeps the layer
};

/// Builds a prism on a child object, from an outline in the x-y plane at z = 0 up to z = height.
class PolyExtruder : public Component {
public:
    std::string prismName;
    bool meshSaved = false;  // the mesh outlives the builder, for whoever else shows it

    /// Replaces the last prism. The sides crease at the corners that lie on one of `hardEdges`.
    Ref<SceneObject> createPrism(std::string name, Ring vertices, const PrismSettings& settings,
                                 std::vector<Vector3> hardEdges = {});
    void DestroyMeshes();
    void updateHeight(float height);
    void updateColor(Color color);

    const Ring& originalPolygonVertices() const { return outline; }  // clockwise
    float polygonArea() const { return std::abs(SignedArea(outline)); }
    Vector2 polygonCentroid() const { return Centroid(outline); }
    Ref<MeshRenderer> meshRenderer() const { return renderer; }

    void OnDestroy() override;

private:
    MeshData BuildShape(std::vector<Vector3> hardEdges) const;
    void AddSides(MeshData& mesh, std::vector<Vector3> hardEdges) const;
    void MapTexture(MeshData& mesh, int capVertexCount) const;

    Ring outline;
    PrismSettings prism;
    Color prismColor;
    Ref<MeshRenderer> renderer;
};

/// An empty or unknown name keeps the object's layer.
void MoveToLayerNamed(SceneObject& object, std::string_view name);

}  // namespace Zelmor
