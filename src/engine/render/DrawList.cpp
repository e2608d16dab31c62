/*
 * Gathers vertices and indices, and splits the indices into runs of one style each. Triangles
 * count towards the last run, so their style has to be set before they are added.
 */
#include "engine/render/DrawList.h"

namespace Zelmor {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void DrawList::Use(const DrawStyle& style) {
    // Dropping an unused run lets styles A, B, A continue A's run when B got no triangles.
    if (!runs.empty() && runs.back().indexCount == 0) runs.pop_back();
    if (runs.empty() || runs.back().style != style) StartRun(style);
}

int DrawList::StartRun(const DrawStyle& style) {
    runs.push_back({style, Count(indices)});
    return Count(runs) - 1;
}

void DrawList::AddTriangle(int a, int b, int c) {
    if (runs.empty()) runs.emplace_back();
    indices.insert(indices.end(), {a, b, c});
    runs.back().indexCount += 3;
}

void DrawList::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    const int first = Count(vertices);
    vertices.insert(vertices.end(), {a, b, c, d});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

}  // namespace Zelmor
