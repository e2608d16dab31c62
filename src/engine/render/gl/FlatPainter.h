#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Surface.h"
#include "engine/render/gl/Textures.h"

namespace Zelmor {

/// Draws runs of draw lists.
class FlatPainter {
public:
    FlatPainter(Textures& textures, DrawStats& stats);

    /// The items all look alike, and go in one call.
    void Draw(RenderQueue::Items items, const Matrix4& viewProjection, const Surface& surface);

private:
    void Stage(const RenderQueue::Item& item);
    void SetLook(const RenderQueue::Item& item);

    Textures& textures;
    DrawStats& stats;
    Program plain{"flat", {}};
    Program textured{"flat", {"TEXTURED"}};
    Program field{"flat", {"FIELD"}};

    GlVertexArray layout;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
};

}  // namespace Zelmor
