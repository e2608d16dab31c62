#pragma once

#include "curves/TemplateSequence.h"
#include "curves/tiling/SplineTiler.h"

namespace Zelmor {

/// Sits on the template of a tile's collider.
class TileColliderContainer : public Component {
public:
    int id = 0;  // of its tile
    Ref<MeshCollider> meshCollider;
};

/// Tiles several templates along a spline when it is told to. A tile is laid only if it ends before the spline does.
class MeshAlongSplineV2 : public SplineTiler {
public:
    float posPrecision = 0.5F;
    float dirPrecision = 0.05F;
    std::vector<Ref<SceneObject>> meshTemplate;
    TEMPLATE_MODE templateMode = TEMPLATE_MODE::ORDER;
    bool convexColliders = false;
    bool isTrigger = false;
    bool castShadows = false;
    bool receiveShadows = true;
    bool copyLayerFromTemplate = false;
    Ref<MeshRenderer> meshBenderTemplate;             // of a tile's object; a bare one if not given
    Ref<TileColliderContainer> meshColliderTemplate;  // without one, the tiles are only to be looked at

    /// Replaces the tiles now, unless its object is inactive. Their colliders get their meshes a frame later, if asked.
    void FastInit(bool updateColliders, const Ref<MeshRenderer>& mb = {}, const Ref<TileColliderContainer>& mc = {});
    /// Takes the other's spline and settings, and builds.
    void CopyMeshAlongSpline(const MeshAlongSplineV2& other, bool colliderUpdate);
    /// Flattens the spline and snaps it toward zero onto the two grids.
    void ApplyGrid();
    void DestroySharedMeshAndCollider(const SceneObject& colliderSceneObject);

private:
    struct Row {
        std::vector<int> templateIndex;
        float length = 0;
    };

    Row ChooseRow(const std::vector<float>& lengths) const;
    void UpdateMeshes();
    Tile CreateTile(const SceneObject& original) const;
    Routine UpdateCollidersRoutine();

    RoutineHandle collidersRoutine;
};

}  // namespace Zelmor
