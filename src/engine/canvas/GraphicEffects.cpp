/*
 * Changes the finished quads of a graphic, either by recolouring their corners or by adding
 * displaced copies. Shadow and outline share one helper and differ in their offsets. Each effect
 * works on whatever the mesh holds by then, so an outline that follows a shadow copies the shadow
 * too.
 */
#include "engine/canvas/GraphicEffects.h"

#include <algorithm>

#include "engine/canvas/drawing/GraphicMesh.h"

namespace Zelmor {
namespace {

void AddCopiesBehind(GraphicMesh& mesh, Color color, std::initializer_list<Vector2> offsets) {
    // Taken before the loop, as the list grows and copies must not be copied again.
    const int count = Count(mesh.quads);
    for (const Vector2& offset : offsets) {
        for (int index = 0; index < count; ++index) {
            GraphicMesh::Quad copy = mesh.quads[index];
            for (GraphicMesh::Corner& corner : copy.corners) {
                corner.position += offset;
                corner.color = color.WithAlpha(color.a * corner.color.a);
            }
            mesh.quads.push_back(copy);
        }
    }
    // Brings the copies to the front of the list, to be drawn first. With 2 quads and 4 offsets,
    // the originals move from places 0 and 1 to 8 and 9.
    std::rotate(mesh.quads.begin(), mesh.quads.begin() + count, mesh.quads.end());
}

}  // namespace

void GradientEffect::Apply(GraphicMesh& mesh) const {
    const Rect rect = Rectangle().LocalRect();
    for (GraphicMesh::Quad& quad : mesh.quads) {
        for (GraphicMesh::Corner& corner : quad.corners) {
            // The factor is 0 at the bottom edge and 1 at the top.
            corner.color =
                corner.color * Lerp(bottomColor, topColor, InverseLerp(rect.min.y, rect.max.y, corner.position.y));
        }
    }
}

void Shadow::Apply(GraphicMesh& mesh) const {
    AddCopiesBehind(mesh, effectColor, {effectDistance});
}

void Outline::Apply(GraphicMesh& mesh) const {
    const Vector2 mirrored(effectDistance.x, -effectDistance.y);
    AddCopiesBehind(mesh, effectColor, {effectDistance, mirrored, -effectDistance, -mirrored});
}

}  // namespace Zelmor
