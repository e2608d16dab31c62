#pragma once

#include <optional>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace Zelmor {

struct DrawVertex {
    Vector3 position;  // in the world; on an overlay, in pixels
    Vector2 uv;
    Pixel color;
    /// The rest is for distance fields, in the field's own values (0..1, the edge at 0.5, more is inside).
    Pixel outlineColor;
    float outlineWidth = 0;  // how far below 0.5 the outline reaches
    float softness = 0;      // blurs the outer edge by this much: a shadow
};

enum class DrawMode { Image, DistanceField, Additive };

/// What a run of triangles is drawn with. Each change costs a draw call.
struct DrawStyle {
    TexturePtr texture;  // none is plain white, and the cheapest to fill
    DrawMode mode = DrawMode::Image;
    std::optional<Rect> clip;  // in the vertices' x and y

    bool operator==(const DrawStyle&) const = default;
};

/// Unlit, blended triangles, visible from both sides and drawn in the order given. It keeps its memory when cleared.
class DrawList {
public:
    struct Run {
        DrawStyle style;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Clear();
    /// Holds for the triangles added from now on. The same style again continues the run.
    void Use(const DrawStyle& style);
    /// Starts a new run whatever the style, and returns its index.
    int StartRun(const DrawStyle& style);
    /// Returns its index.
    int AddVertex(const DrawVertex& vertex) {
        vertices.push_back(vertex);
        return Count(vertices) - 1;
    }
    void AddTriangle(int a, int b, int c);
    /// The corners in order around it.
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
};

}  // namespace Zelmor
