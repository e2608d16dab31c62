#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

class RectTransform;

/// Where a widget stands in its parent: `Anchor::Bottom(320).Sized(600, 170)`. Distances run inward from the named
/// edges to the widget's centre, which is also what it scales and turns about. A whole screen is 1080 to 1440 units
/// wide and 1920 to 2520 high; the ad banner covers up to 115 at the bottom.
struct Anchor {
    Vector2 min{0.5F};
    Vector2 max{0.5F};
    Vector2 position;
    /// On an axis that does not stretch, 0 is the widget's usual size.
    Vector2 sizeDelta;

    /// At these fractions of the parent, from its bottom left.
    static Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
    static Anchor Center(float x = 0, float y = 0) { return At(0.5F, 0.5F).Moved(x, y); }
    static Anchor Top(float down, float x = 0) { return At(0.5F, 1).Moved(x, -down); }
    static Anchor Bottom(float up, float x = 0) { return At(0.5F, 0).Moved(x, up); }
    static Anchor Left(float in, float y = 0) { return At(0, 0.5F).Moved(in, y); }
    static Anchor Right(float in, float y = 0) { return At(1, 0.5F).Moved(-in, y); }
    static Anchor TopLeft(float in, float down) { return At(0, 1).Moved(in, -down); }
    static Anchor TopRight(float in, float down) { return At(1, 1).Moved(-in, -down); }
    static Anchor BottomLeft(float in, float up) { return At(0, 0).Moved(in, up); }
    static Anchor BottomRight(float in, float up) { return At(1, 0).Moved(-in, up); }

    /// Stretches over the parent, short of its edges by the margins.
    static Anchor Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static Anchor Fill(float left, float right, float top, float bottom) {
        return {{0, 0}, {1, 1}, Vector2(left - right, bottom - top) / 2.0F, -Vector2(left + right, top + bottom)};
    }

    Anchor Moved(float x, float y) const { return {min, max, position + Vector2(x, y), sizeDelta}; }
    Anchor Sized(float width, float height) const { return {min, max, position, {width, height}}; }
    Anchor Sized(float side) const { return Sized(side, side); }
    /// As wide as the parent less a margin on each side: `Anchor::Top(200).Across(90, 40)`.
    Anchor Across(float height, float margin = 0) const {
        return {{0, min.y}, {1, max.y}, {0, position.y}, {-2 * margin, height}};
    }

    /// With this size wherever it has none.
    Anchor OrSized(float width, float height) const;
    void ApplyTo(RectTransform& rectangle) const;
};

}  // namespace Zelmor
