#pragma once

#include <array>
#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Color.h"

namespace Zelmor {

/// The shapes of one graphic, in its own space.
class GraphicMesh {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    struct Quad {
        std::array<Corner, 4> corners;  // in order around it; two may coincide
        /// Where the quad's texture is held for as long as the mesh lasts; an empty one is plain white.
        const std::shared_ptr<Texture>* texture = nullptr;
        bool isDistanceField = false;
        /// How far a distance field's shape is grown, in the field's own values.
        float growth = 0;
    };

    std::vector<Quad> quads;

    Quad& AddRect(const Rect& rect, const Rect& uv, Color color, const std::shared_ptr<Texture>* texture) {
        const std::array<Corner, 4> corners{{{rect.min, uv.min, color},
                                             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
                                             {rect.max, uv.max, color},
                                             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}}};
        return quads.emplace_back(Quad{corners, texture});
    }
};

}  // namespace Zelmor
