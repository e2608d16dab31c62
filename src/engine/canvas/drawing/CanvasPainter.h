#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/canvas/GraphicStack.h"
#include "engine/canvas/drawing/GraphicMesh.h"
#include "engine/render/DrawLayer.h"

namespace Zelmor {

/// Turns graphics into draw lists, one for each sorted canvas. Shapes that do not overlap are drawn out of order where
/// that saves a draw call. It keeps its memory from picture to picture.
class CanvasPainter {
public:
    /// The lists that it appends hold until the next call.
    void Paint(const GraphicStack& stack, std::vector<DrawLayer>& layers);

private:
    /// Consecutive quads of one graphic and one style.
    struct Patch {
        DrawStyle style;
        Rect box{Vector2(kInfinity), Vector2(-kInfinity)};  // in world x and y
        int firstVertex = 0;
        int endVertex = 0;
        int batch = 0;
    };

    void Add(const StackedGraphic& stacked);
    void Add(const GraphicMesh::Quad& quad, const StackedGraphic& stacked, bool startsPatch);
    int FindBatch(const Patch& patch, std::span<const Patch> below);
    void Flush(DrawList& list);

    GraphicMesh mesh;
    std::vector<DrawVertex> vertices;  // four for each quad
    std::vector<Patch> patches;
    std::vector<const DrawStyle*> batches;
    std::deque<DrawList> lists;
};

}  // namespace Zelmor
