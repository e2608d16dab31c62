#pragma once

#include <array>

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/controls/PointerHandlers.h"

namespace Zelmor {

class Scrollbar;

/// Lets a finger drag `content` behind this object's rectangle. The content coasts, and springs back from beyond its
/// ends. The object needs a graphic to be hit through, and a `RectMask` to clip.
class ScrollView : public CanvasElement, public IDragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    /// When false, a finger cannot pull the content beyond its ends.
    bool isElastic = true;
    /// The share of its speed that coasting content keeps after a second.
    float decelerationRate = 0.135F;

    /// In canvas units a second.
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vector2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    /// A bar is kept showing the share of the content in view and the position on its axis, and what a finger does to
    /// it scrolls the view. Empty takes the bar away.
    void SetHorizontalScrollbar(const Ref<Scrollbar>& bar) { SetScrollbar(0, bar); }
    void SetVerticalScrollbar(const Ref<Scrollbar>& bar) { SetScrollbar(1, bar); }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void AfterFrameStep() override;
    void OnDisable() override;

private:
    Rect Travel() const;
    Vector2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vector2 FingerPoint(const PointerEvent& event) const;
    void ScrollTo(int axis, float position);
    void Coast(float seconds);
    void SetScrollbar(int axis, const Ref<Scrollbar>& bar);
    void ShowOnScrollbars() const;

    Vector2 velocity;
    Vector2 grabOffset;  // from the finger to the content's anchored position
    Vector2 lastPosition;
    bool isDragging = false;
    std::array<Ref<Scrollbar>, 2> scrollbars;  // horizontal, vertical
};

}  // namespace Zelmor
