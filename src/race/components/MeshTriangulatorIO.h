#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class MeshTriangulatorIO {
public:
    /// Switches an object off, and blows about three in ten of its mesh's triangles away as loose pieces.
    static void Triangulate(SceneObject& object);
};

}  // namespace Zelmor
