#pragma once

#include "engine/geometry/Mesh.h"

namespace Zelmor {

class Spline;

/// A mesh as it goes into the bender: turned, then scaled. Its x then runs along the spline.
struct SourceMesh {
    MeshPtr mesh;
    Quaternion rotation;
    Vector3 scale = kOne;
};

/// A bent mesh, and the pose in the spline's space at which it belongs.
struct BentMesh {
    MeshPtr mesh;
    Vector3 position;
    Quaternion rotation;
};

class MeshBender {
public:
    /// Lays the source once along the spline, from `start` on. Stretches of the same shape get the same mesh for the
    /// whole run, wherever they lie, so that they are bent once and drawn together. Do not change it.
    static BentMesh Bend(const SourceMesh& source, const Spline& spline, float start);
};

}  // namespace Zelmor
