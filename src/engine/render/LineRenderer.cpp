/*
 * Turns a list of points into a strip of triangles that widens, narrows and changes colour along
 * its way. `Submit` measures the whole length first, because each point's place from 0 to 1 is its
 * travelled distance over that total.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

Bounds LineRenderer::WorldBounds() const {
    // A single point makes no ribbon; the empty bounds keep it from being submitted.
    if (Count(positions) < 2) return {};
    Bounds bounds;
    for (int index = 0; index < Count(positions); ++index) bounds.Include(WorldPoint(index));
    return {bounds.min - width, bounds.max + width};
}

void LineRenderer::Submit(RenderQueue& queue) const {
    const int last = Count(positions) - 1;
    float length = 0;
    for (int index = 0; index < last; ++index) length += glm::distance(WorldPoint(index), WorldPoint(index + 1));

    const Material& look = MaterialOrPlain();
    DrawList& list = queue.Triangles(look.texture, look.blend);
    float travelled = 0;
    for (int index = 0; index <= last; ++index) {
        const Vector3 point = WorldPoint(index);
        const Vector3 before = WorldPoint(std::max(index - 1, 0));
        travelled += glm::distance(before, point);
        // With segments 1 and 3 long, the middle point lies at 1 / 4 = 0.25, not at 0.5.
        const float along = InverseLerp(0, length, travelled);

        // Runs from the previous point to the next, so a corner's edge is shared by both segments.
        // The ends have just one neighbour and use their own segment.
        const Vector3 heading = WorldPoint(std::min(index + 1, last)) - before;
        const Vector3 facing = liesFlat ? Owner().Up() : queue.View().position - point;
        const Vector3 side = Normalized(glm::cross(heading, facing)) * (width * widthAlong.At(along) / 2);
        const Pixel color = Pixel::From(look.color * colorAlong.At(along));
        const int right = list.AddVertex({point - side, Vector2(along, 0) * look.tiling, color});
        const int left = list.AddVertex({point + side, Vector2(along, 1) * look.tiling, color});
        if (index == 0) continue;
        // Each point adds a right and a left vertex, so the previous pair lies two indices back.
        list.AddTriangle(right - 2, left - 2, left);
        list.AddTriangle(right - 2, left, right);
    }
}

Vector3 LineRenderer::WorldPoint(int index) const {
    return isLocal ? Owner().TransformPoint(positions[index]) : positions[index];
}

}  // namespace Zelmor
