#pragma once

#include "curves/tiling/SplineTiler.h"

namespace Zelmor {

/// The simpler tiler: one template, laid once the game has booted and its spline has a length. The colliders get their
/// meshes a frame after the tiles.
class MeshAlongSpline : public SplineTiler {
public:
    Ref<SceneObject> meshTemplate;

    void OnCreated() override;

private:
    Routine InitRoutine();
    void UpdateMeshes();
};

}  // namespace Zelmor
