#pragma once

#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/geometry/Spline.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// What both tilers are told about their tiles. A template is an object with a `MeshRenderer`, whose x runs along the
/// spline.
struct TileSettings {
    MaterialPtr material;  // overrides the templates' own
    float meshShift = 0;   // a gap between two tiles; negative, an overlap
    Vector3 rotation = kZero;
    Vector3 scale = kOne;
    std::string objectNamePrefix = "mesh_";
    LayerMask layerForColliders;  // its highest layer counts
    std::string tagForCollider = "Untagged";
    std::string tagIfMeshShiftPositive = "Untagged";
    Ref<SceneObject> templateToAddOverMesh;  // a copy stands at the middle of each tile, and holds it
    PhysicMaterialPtr physicMaterial;        // for templates without a collider
    bool stretchMeshes = false;              // fill the spline exactly
};

/// Lays bent copies of meshes along a spline. The tiles go when it is disabled, and do not come back by themselves.
class SplineTiler : public Component, public TileSettings {
public:
    struct Tile {
        Ref<MeshRenderer> renderer;
        Ref<MeshCollider> collider;
        Ref<SceneObject> overMesh;
    };

    Ref<Spline> spline;  // the one on its own object, if not given

    const std::vector<Tile>& Tiles() const { return tiles; }
    /// Destroys the tiles from this one on.
    void DestroyObjects(int index);
    /// Gives each collider its tile's mesh.
    void UpdateColliders();

    void OnDisable() override;

protected:
    /// False when there is nothing to lay tiles along.
    bool FindSpline();
    /// How far a tile of this template advances, unstretched.
    float MeasureTemplate(const SceneObject& original) const;
    /// Bends the template from `start` on into the tile, and keeps the tile. Its collider may be missing.
    void LayTile(Tile tile, const SceneObject& original, float start, float stretchRatio);

    std::vector<Tile> tiles;

private:
    void SetUpCollider(MeshCollider& collider, const SceneObject& original) const;
    Ref<SceneObject> PlaceOverMesh(float distance, float stretchRatio) const;
};

}  // namespace Zelmor
