#pragma once

#include <vector>

#include "engine/canvas/controls/ScrollView.h"
#include "engine/core/Event.h"

namespace Zelmor {

/// A scroll view that snaps to pages: the children of its content, side by side and equally wide. Page 0 shows where
/// the content's anchored x is 0. Drags across its direction go to the scroll views above it.
class ScrollRectSwipe : public ScrollView {
public:
    bool m_Interactable = true;
    bool m_Swipe = true;
    float m_AccuracyRatio = 0.025F;  // how far ahead a flick's glide is predicted
    int m_QueueSize = 10;            // drag samples kept
    bool m_ResetVerticalScrollOnSwipe = true;
    int CurrentPage = 0;
    /// At every `ChangePage`, even to the same page.
    Event<int> OnPageChanged;

    void ChangePage(int page, bool instant = false);

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    enum class Drag { Ignored, Own, RoutedToParents };

    struct Sample {
        float x;
        double time;
    };

    int PageCount() const;
    float PageWidth() const;
    /// 0 or negative: its negation is the page.
    float PositionInPages() const;

    void SendToAncestors(PointerMessage<IDragHandler> message, const PointerEvent& event) const;
    void SnapAfterDrag();
    float ReleaseVelocity() const;
    float PredictedGlide() const;
    Routine GlideTo(Vector2 target);
    void ResetOtherPages();

    Drag drag = Drag::Ignored;
    float positionAtDragStart = 0;  // in pages
    std::vector<Sample> samples;
};

}  // namespace Zelmor
