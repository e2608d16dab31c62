#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Color.h"

namespace Zelmor {

class GraphicMesh;

/// Something that a canvas draws and that a finger can hit.
class Graphic : public CanvasElement {
public:
    Color color = kWhite;
    bool raycastTarget = true;
    /// How far beyond each side of its rectangle it still takes hits.
    Vector2 raycastMargin;

    /// Adds its shapes, in its own space.
    virtual void Build(GraphicMesh& mesh) const = 0;
};

}  // namespace Zelmor
