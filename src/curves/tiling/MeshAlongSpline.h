#pragma once

#include "curves/tiling/SplineTiler.h"

namespace Zelmor {

/// The simpler tiler: one template, laid when the component is created, once the game has booted.
class MeshAlongSpline : public SplineTiler {
public:
    Ref<SceneObject> meshTemplate;

    void OnCreated() override;

private:
    void UpdateMeshes();
};

}  // namespace Zelmor
