#pragma once

#include <span>

#include "engine/geometry/Mesh.h"

namespace Zelmor {

/// Of a closed mesh; negative when it is inside out.
float SignedVolume(const MeshData& mesh);

/// Carries a flat mesh through the frames: a cap at the first and at the last, and walls along its open edges. The
/// solid faces outward whichever way it goes, and has no normals yet. Fewer than two frames give nothing.
MeshData Sweep(const MeshData& flat, std::span<const Matrix4> frames);

/// Faces that meet at a position share a normal there unless they are `creaseAngle` or more apart. No vertex is split:
/// a crease shows only where its two sides have vertices of their own.
void SmoothNormals(MeshData& mesh, float creaseAngle);

}  // namespace Zelmor
