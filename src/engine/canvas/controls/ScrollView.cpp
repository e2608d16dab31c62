/*
 * Moves the content by its anchored position, within limits that `Travel` derives from the current
 * layout. During a drag `OnDrag` places the content and `AfterFrameStep` measures its velocity.
 * After it, `Coast` uses up that velocity and pulls the content back from beyond its ends. Each
 * step then updates the scrollbars, whose own changes return through `ScrollTo`. `Travel` needs
 * content, so its callers check for that first.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/Scrollbar.h"
#include "engine/core/Time.h"

namespace Zelmor {
namespace {

constexpr float kStretchiness = 0.55F;
constexpr float kSpringRate = 14;      // per second
constexpr float kVelocityUptake = 20;  // per second
constexpr float kLeastSpeed = 1;
constexpr float kLeastOvershoot = 0.05F;

/// How far content follows a finger that is this far beyond the end: ever less, and never out of view.
Vector2 Stretched(Vector2 overshoot, Vector2 viewSize) {
    // Works on each axis and keeps the sign. In a view 400 wide, an overshoot of 100 gives 55 /
    // (55 / 400 + 1), about 48; a huge one approaches 400.
    return overshoot * kStretchiness / (glm::abs(overshoot) * kStretchiness / glm::max(viewSize, 1.0F) + 1.0F);
}

}  // namespace

Vector2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Rect travel = Travel();
    const Vector2 position = content->AnchoredPosition();
    // The limits are passed from max to min because content at its highest position shows its left
    // or bottom end, which is 0.
    return {InverseLerp(travel.max.x, travel.min.x, position.x), InverseLerp(travel.max.y, travel.min.y, position.y)};
}

void ScrollView::OnPotentialDrag(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging = content && CanvasGroup::AllowInteraction(Owner());
    if (!isDragging) return;
    lastPosition = content->AnchoredPosition();
    // The finger has already passed the drag threshold here. Measuring the offset now, not from
    // the press, lets the content start from where it is.
    grabOffset = lastPosition - FingerPoint(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging || !content) return;
    const Rect travel = Travel();
    // Counted from the grab and not from the last position, so the stretching does not build up
    // from event to event.
    const Vector2 wanted = FingerPoint(event) + grabOffset;
    const Vector2 allowed = glm::clamp(wanted, travel.min, travel.max);
    const Vector2 position = isElastic ? allowed + Stretched(wanted - allowed, Rectangle().Size()) : allowed;
    // An axis that is switched off has a weight of 0 and keeps its present position.
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, Axes()));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    isDragging = false;
}

void ScrollView::AfterFrameStep() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    if (isDragging) {
        const Vector2 position = content->AnchoredPosition();
        // Moves part of the way to the latest speed: 0.4 of it in a frame of 0.02 seconds. A
        // finger that rests before it lifts thus lets the velocity fade.
        velocity =
            Lerp(velocity, (position - std::exchange(lastPosition, position)) / seconds, kVelocityUptake * seconds);
    } else {
        Coast(seconds);
    }
    ShowOnScrollbars();
}

void ScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

/// The content's anchored positions at which it covers the view. Content smaller than the view rests by its pivot.
Rect ScrollView::Travel() const {
    const Rect view = Rectangle().LocalRect();
    const Vector2 pivot = content->Pivot();
    // Content smaller than the view counts as being as large, which makes both limits equal.
    const Vector2 size = glm::max(content->Size(), view.Size());
    Vector2 origin = -content->AnchoredPosition();
    // Adds up the positions from the content to this object, whatever lies between. Less the
    // anchored position, that is where the content would sit if it were anchored at zero.
    for (Ref<SceneObject> object = content->Owner(); object && object != &Owner(); object = object->Parent()) {
        origin += Vector2(object->LocalPosition());
    }
    // With a view of 0..100, content 300 wide, and pivot and origin at 0, the travel is -200..0.
    const Vector2 highest = view.min + size * pivot - origin;
    return {highest - (size - view.Size()), highest};
}

Vector2 ScrollView::FingerPoint(const PointerEvent& event) const {
    return Owner().GetComponentInParent<Canvas>()->ScreenToLocal(Owner(), event.position).value_or(Vector2());
}

void ScrollView::ScrollTo(int axis, float position) {
    if (!content) return;
    // Has to come before `Travel`, which reads sizes and positions as they stand.
    Canvases::ForceUpdate();
    const Rect travel = Travel();
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] = Lerp(travel.max[axis], travel.min[axis], position);
    content->SetAnchoredPosition(anchored);
    // Otherwise the content would coast on from the place just set.
    velocity[axis] = 0;
}

void ScrollView::Coast(float seconds) {
    const Rect travel = Travel();
    const Vector2 before = content->AnchoredPosition();
    Vector2 position = before;
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        const float overshoot = position[axis] - Clamp(position[axis], travel.min[axis], travel.max[axis]);
        if (std::abs(overshoot) > kLeastOvershoot) {
            // The exponential makes the pull depend on time and not on the frame count. In 0.05
            // seconds about half of an overshoot remains, and about a quarter of the velocity.
            const float kept = std::exp(-kSpringRate * seconds);
            position[axis] -= overshoot * (1 - kept);
            velocity[axis] *= kept * kept;
        } else {
            velocity[axis] *= std::pow(decelerationRate, seconds);
        }
        // Decay alone never reaches zero, so a slow remainder is cut off to let the content rest.
        if (std::abs(velocity[axis]) < kLeastSpeed) velocity[axis] = 0;
        position[axis] += velocity[axis] * seconds;
    }
    if (position != before) content->SetAnchoredPosition(position);
}

void ScrollView::SetScrollbar(int axis, const Ref<Scrollbar>& bar) {
    // The old bar has to be unsubscribed before it is replaced, or it would go on scrolling this
    // view.
    if (scrollbars[axis]) scrollbars[axis]->onValueChanged.Remove(this, &ScrollView::ScrollTo);
    scrollbars[axis] = bar;
    if (bar) bar->onValueChanged.Add(this, &ScrollView::ScrollTo, axis);
}

void ScrollView::ShowOnScrollbars() const {
    const Vector2 shares = glm::min(Rectangle().Size() / glm::max(content->Size(), 1.0F), 1.0F);
    const Vector2 position = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrollbars[axis]) continue;
        scrollbars[axis]->SetSize(shares[axis]);
        // Does not notify, or the bar would call `ScrollTo` every frame and stop the coasting.
        scrollbars[axis]->SetValueWithoutNotify(position[axis]);
    }
}

}  // namespace Zelmor
