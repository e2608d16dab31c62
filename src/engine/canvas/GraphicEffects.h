#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Color.h"

namespace Zelmor {

class GraphicMesh;

/// Changes the shapes of the graphic on its object. Effects apply in component order.
class GraphicEffect : public CanvasElement {
public:
    virtual void Apply(GraphicMesh& mesh) const = 0;
};

/// Multiplies the graphic by a colour that runs from the top of its rectangle to the bottom.
class GradientEffect final : public GraphicEffect {
public:
    Color topColor = kWhite;
    Color bottomColor = kWhite;

    void Apply(GraphicMesh& mesh) const override;
};

/// A copy of the graphic behind it.
class Shadow : public GraphicEffect {
public:
    Color effectColor = kBlack.WithAlpha(0.5F);
    Vector2 effectDistance{1, -1};

    void Apply(GraphicMesh& mesh) const override;
};

/// Four copies behind it, one toward each corner. Text has a better outline of its own, in its style.
class Outline final : public Shadow {
public:
    void Apply(GraphicMesh& mesh) const override;
};

}  // namespace Zelmor
