/*
 * Turns a horizontal drag into a move of at most one page. The start of a drag settles whether
 * this view or its ancestors scroll, the drag itself collects samples of position and time, and
 * its end predicts from them how far the content would coast. The chosen page goes through
 * `ChangePage`, which jumps or glides there and then resets the other pages. Positions run
 * negative: content at -2 page widths shows page 2.
 */
#include "framework/touch/ScrollRectSwipe.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"

namespace Zelmor {

void ScrollRectSwipe::ChangePage(int page, bool instant) {
    if (horizontal) {
        // The inner maximum keeps the range valid without pages: the upper bound is then 0, not
        // -1.
        CurrentPage = page = Clamp(page, 0, std::max(PageCount() - 1, 0));
        const Vector2 target(-static_cast<float>(page) * PageWidth(), content->AnchoredPosition().y);
        // A glide still under way, or leftover scrolling speed, would pull the content off the new
        // target.
        StopAllRoutines();
        StopMovement();
        if (instant || !Owner().IsActiveInHierarchy()) {
            content->SetAnchoredPosition(target);
            ResetOtherPages();
        } else {
            StartRoutine(GlideTo(target));
        }
    }
    OnPageChanged.Invoke(page);
}

void ScrollRectSwipe::OnPotentialDrag(const PointerEvent& event) {
    SendToAncestors(&IDragHandler::OnPotentialDrag, event);
    ScrollView::OnPotentialDrag(event);
}

void ScrollRectSwipe::OnBeginDrag(const PointerEvent& event) {
    if (!m_Interactable) return;
    const Vector2 way = glm::abs(event.delta);
    // In a view that scrolls only horizontally, a first move of 3 across and 8 up goes to the
    // ancestors. A tie stays here, and so does a drag in a view that scrolls both ways.
    const bool isAcross = (!horizontal && way.x > way.y) || (!vertical && way.x < way.y);
    drag = isAcross ? Drag::RoutedToParents : Drag::Own;
    isAcross ? SendToAncestors(&IDragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
    if (!m_Swipe) return;
    positionAtDragStart = PositionInPages();
    samples.clear();
}

void ScrollRectSwipe::OnDrag(const PointerEvent& event) {
    if (drag == Drag::Ignored) return;
    drag == Drag::Own ? ScrollView::OnDrag(event) : SendToAncestors(&IDragHandler::OnDrag, event);
    if (!m_Swipe) return;
    // The oldest sample makes room, so the release speed reflects the last moves and not the whole
    // drag.
    if (!samples.empty() && Count(samples) >= m_QueueSize) samples.erase(samples.begin());
    samples.push_back({content->AnchoredPosition().x, Time::Now()});
}

void ScrollRectSwipe::OnEndDrag(const PointerEvent& event) {
    // A drag that was refused at its start is still `Ignored` here, so its end is dropped too.
    const Drag ended = std::exchange(drag, Drag::Ignored);
    if (ended == Drag::Ignored) return;
    ended == Drag::Own ? ScrollView::OnEndDrag(event) : SendToAncestors(&IDragHandler::OnEndDrag, event);
    if (m_Swipe && horizontal && !samples.empty()) SnapAfterDrag();
    samples.clear();
}

int ScrollRectSwipe::PageCount() const {
    return content->Owner().ChildCount();
}

float ScrollRectSwipe::PageWidth() const {
    return PageCount() > 0 ? content->Width() / static_cast<float>(PageCount()) : 0;
}

float ScrollRectSwipe::PositionInPages() const {
    return PageWidth() > 0 ? content->AnchoredPosition().x / PageWidth() : 0;
}

void ScrollRectSwipe::SendToAncestors(PointerMessage<IDragHandler> message, const PointerEvent& event) const {
    for (auto ancestor = Owner().Parent(); ancestor; ancestor = ancestor->Parent()) {
        SendPointerEvent(ancestor, message, event);
    }
}

void ScrollRectSwipe::SnapAfterDrag() {
    int position = RoundToInt(PositionInPages());
    // A flick that would coast further than a page adds one page in the direction of the finger,
    // even if the content has hardly moved.
    if (std::abs(PredictedGlide()) > PageWidth()) position += samples.back().x > samples.front().x ? 1 : -1;
    const int start = RoundToInt(positionAtDragStart);
    // With five pages and a start at -2, the bounds are -3 and -1: a position of -4 becomes -3,
    // which is page 3.
    ChangePage(-Clamp(position, std::max(start - 1, 1 - PageCount()), std::min(start + 1, 0)));
}

float ScrollRectSwipe::ReleaseVelocity() const {
    float sum = 0;
    int pairs = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        const auto interval = static_cast<float>(samples[index].time - samples[index - 1].time);
        // Two samples with the same time give no speed and would divide by zero.
        if (interval == 0) continue;
        sum += (samples[index].x - samples[index - 1].x) / interval;
        ++pairs;
    }
    return pairs > 0 ? sum / static_cast<float>(pairs) : 0;
}

/// How far the content would coast, in steps as long as the sampled part of the drag.
float ScrollRectSwipe::PredictedGlide() const {
    constexpr float kStepsAtFullAccuracy = 479;
    // The default ratio gives 0.025 * 479 + 1 = 12.975, so 13; the loop then runs at most 14
    // times, as it starts at 0.
    const int extraSteps = CeilToInt(m_AccuracyRatio * kStepsAtFullAccuracy + 1);
    const auto stepLength = static_cast<float>(samples.back().time - samples.front().time);
    float speed = ReleaseVelocity();
    float glide = 0;
    for (int step = 0; step <= extraSteps; ++step) {
        // `decelerationRate` is the share of speed kept per second, hence the power of the step's
        // length in seconds.
        speed *= std::pow(decelerationRate, stepLength);
        if (std::abs(speed) < 1) break;
        glide += speed * stepLength;
    }
    return glide;
}

Routine ScrollRectSwipe::GlideTo(Vector2 target) {
    constexpr float kArrived = 0.05F;
    constexpr float kSnapDistance = 5;
    const auto remaining = [this, target] { return glm::distance(content->AnchoredPosition(), target); };
    while (remaining() > kArrived) {
        // A fixed share of the way would close in ever more slowly, so the last 5 units are
        // covered in one go, which also ends the loop.
        const float share = remaining() < kSnapDistance ? 1 : decelerationRate;
        content->SetAnchoredPosition(Lerp(content->AnchoredPosition(), target, share));
        co_await NextFrame();
    }
    ResetOtherPages();
}

void ScrollRectSwipe::ResetOtherPages() {
    const bool isBackWhereTheDragBegan = static_cast<float>(-CurrentPage) == positionAtDragStart;
    if (!m_ResetVerticalScrollOnSwipe || isBackWhereTheDragBegan) return;
    auto innerViews = Owner().GetComponentsInChildren<ScrollRectSwipe>(Search::IncludeInactive);
    // The search also finds this view. Without it, an index below matches a page as long as each
    // page holds exactly one such view, in child order.
    std::erase(innerViews, this);
    for (int page = 0; page < Count(innerViews); ++page) {
        if (page != CurrentPage) innerViews[page]->SetVerticalNormalizedPosition(1);
    }
}

}  // namespace Zelmor
