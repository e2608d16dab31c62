#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/sprites/Sprite.h"

namespace Zelmor {

enum class FillMethod {
    None,
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
};

/// A tinted sprite, or without one a plain rectangle. A sprite that has borders is drawn in nine slices.
class Image final : public Graphic {
public:
    SpritePtr sprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Canvas units per sprite pixel in the borders, which also shrink evenly where the rectangle is too small for
    /// them.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::None;
    /// Fills from the other side, or the other way round.
    bool fillReversed = false;

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? Clamp01(amount) : 0; }

    void Build(GraphicMesh& mesh) const override;

private:
    float fillAmount = 1;
};

}  // namespace Zelmor
