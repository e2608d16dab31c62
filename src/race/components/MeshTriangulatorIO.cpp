/*
 * Draws once for each triangle of a mesh and hands the winners to BlowAway.
 */
#include "race/components/MeshTriangulatorIO.h"

#include "curves/shattering/MeshTriangulator.h"
#include "framework/utilities/TXRandom.h"

namespace Zelmor {

void MeshTriangulatorIO::Triangulate(SceneObject& object) {
    constexpr int kHighestWinningDraw = 29;
    const MeshRenderer& source = *object.GetComponent<MeshRenderer>();
    // The object is switched off, not destroyed, so `source` can still be read in the loop.
    object.SetActive(false);
    for (int triangle = 0; triangle < source.mesh->TriangleCount(); ++triangle) {
        if (TXRandom::GetRandom100("MeshTriangulator") > kHighestWinningDraw) continue;
        MeshTriangulator::BlowAway(source, triangle, object.WorldScale());
    }
}

}  // namespace Zelmor
