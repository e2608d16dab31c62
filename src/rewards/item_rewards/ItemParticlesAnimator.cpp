/*
 * Runs each picture of a burst in its own routine: wait, pop out, pause, fly to the target, return
 * to the pool. The pictures of a burst share one ItemAnimation, whose counters let the last
 * picture raise the completion event. Both movements go through Move, with different values.
 */
#include "rewards/item_rewards/ItemParticlesAnimator.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "items/Catalogue.h"
#include "items/Item.h"

namespace Zelmor {
namespace {

// The default disc gives a radius of 100 to 120. The first picture lands anywhere inside that
// radius, which keeps the middle from staying empty; the others land at the radius itself.
Vector3 PopOutOffset(const ItemAnimation& burst, int index) {
    const ItemAnimationData& data = *burst.animationData;
    const float radius = Random::Float(data.disc.radiusMin, data.disc.radiusMax) * data.disc.radiusFactor;
    if (index == 0) return {Random::Stream().InsideUnitCircle() * radius, 0};
    const float angle = 360 / static_cast<float>(burst.quantity) + Random::Float(0, data.dispersion * 2 * kPi);
    return Vector3(std::cos(angle), std::sin(angle), 0) * radius;
}

}  // namespace

struct ItemParticlesAnimation::Motion {
    float duration;
    Vector3 toPosition;
    ItemAnimationData::Curve speed;
    Vector3 fromScale;
    Vector3 toScale;
    ItemAnimationData::Curve scale;
};

void ItemParticlesAnimation::SetUp(const Item& item, std::shared_ptr<ItemAnimation> burst, Vector3 origin) {
    itemAnimationData = std::move(burst);
    isUsed = true;
    image->sprite = item.icon;
    image->color = item.color;
    Owner().name = std::to_string(item.id);
    Owner().SetPosition(origin);
    Owner().SetLocalScale(0);
    Owner().SetActive(true);
}

// The link to the burst is left in place, because listeners still read it after the picture is
// released.
void ItemParticlesAnimation::SetUnused() {
    Owner().SetLocalScale(1);
    Owner().SetActive(false);
    isUsed = false;
}

// The target is fixed from the position at the call, before the movement starts.
Routine ItemParticlesAnimation::PopOut(Vector3 offset) const {
    const ItemAnimationData& data = *itemAnimationData->animationData;
    return Move({data.delayAppearing, Owner().Position() + offset, data.speedAppearing, data.startScaleAppearing,
                 data.endScaleAppearing, data.scaleAppearing});
}

Routine ItemParticlesAnimation::FlyToDestination() const {
    const ItemAnimationData& data = *itemAnimationData->animationData;
    return Move({data.delayGrouping, itemAnimationData->destination, data.speedGrouping, data.endScaleAppearing,
                 data.endScaleGrouping, data.scaleGrouping});
}

// The motion is taken by value because the routine outlives its caller's temporaries.
Routine ItemParticlesAnimation::Move(Motion motion) const {
    SceneObject& object = Owner();
    const Vector3 from = object.Position();
    // Set even when the scale curve is off, so the picture then keeps this scale throughout.
    object.SetLocalScale(motion.fromScale);
    float time = 0;
    // A zero duration skips the loop, and with it the division, and goes straight to the end
    // values.
    while (time < motion.duration) {
        const float progress = time / motion.duration;
        if (motion.speed.useCurve) object.SetPosition(motion.speed.Interpolate(from, motion.toPosition, progress));
        if (motion.scale.useCurve) {
            object.SetLocalScale(motion.scale.Interpolate(motion.fromScale, motion.toScale, progress));
        }
        co_await NextFrame();
        time += Time::Delta();
    }
    // The loop stops short of the end: with a duration of 1 and frames of 0.4 it draws 0, 0.4 and
    // 0.8. The exact end is set here.
    if (motion.speed.useCurve) object.SetPosition(motion.toPosition);
    if (motion.scale.useCurve) object.SetLocalScale(motion.toScale);
}

Vector3 ItemParticlesAnimator::GetAnimationSourceUIPosition(const SceneObject& source) {
    const auto canvas = source.GetComponentInParent<Canvas>();
    // Only a canvas drawn through a camera needs converting to screen points; other positions are
    // returned as they are.
    if (!canvas || canvas->Root().renderMode != RenderMode::Camera) return source.Position();
    return {canvas->WorldToScreen(source.Position()), 0};
}

Ref<SceneObject> ItemParticlesAnimator::FindRootCanvasTransform(const Ref<SceneObject>& object) {
    const auto canvas = object->GetComponentInParent<Canvas>();
    return canvas ? canvas->Root().Owner() : object;
}

std::string ItemParticlesAnimator::NewGenericRewardAnimation(const Item& item, const Ref<ItemAnimationData>& data,
                                                             int quantity, Vector3 origin, Vector3 destination,
                                                             float delay) {
    // An empty burst would have no picture to raise its completion events, so none is made.
    if (quantity <= 0) return std::string(kNoBurst);
    ItemAnimation animation{Catalogue::NewGuid(), item.id, data, quantity, destination};
    const auto burst = std::make_shared<ItemAnimation>(std::move(animation));
    for (int index = 0; index < quantity; ++index) {
        const Ref<ItemParticlesAnimation> picture = TakePicture();
        // SetUp must come before the next TakePicture, which would otherwise hand out the same
        // picture, and before Animate, which reads the burst from it.
        picture->SetUp(item, burst, origin);
        StartRoutine(Animate(picture, index, delay));
    }
    return burst->guid;
}

std::string ItemParticlesAnimator::NewGenericRewardAnimation(const Item& item, const Ref<ItemAnimationData>& data,
                                                             int quantity, const SceneObject& origin,
                                                             Vector3 destination, float delay) {
    return NewGenericRewardAnimation(item, data, quantity, GetAnimationSourceUIPosition(origin), destination, delay);
}

void ItemParticlesAnimator::Clear() {
    // Routines stop first, so that none goes on moving a destroyed picture.
    StopAllRoutines();
    for (const auto& picture : std::exchange(particles, {})) {
        if (picture) Destroy(picture->Owner());
    }
}

Ref<ItemParticlesAnimation> ItemParticlesAnimator::TakePicture() {
    // Reuses the newest idle picture and makes one only when all are busy, so the pool grows to
    // the largest number in use at once.
    const auto spare =
        std::find_if(particles.rbegin(), particles.rend(), [](const auto& made) { return !made->isUsed; });
    if (spare != particles.rend()) return *spare;
    return particles.emplace_back(Instantiate(itemToAnimateTemplate, {.parent = parentSceneObjects}));
}

Routine ItemParticlesAnimator::Animate(Ref<ItemParticlesAnimation> picture, int index, float delay) {
    // Holds the burst itself, since a listener may start a new burst that takes over this picture
    // before the last count below.
    const std::shared_ptr<ItemAnimation> burst = picture->itemAnimationData;
    const ItemAnimationData& data = *burst->animationData;

    co_await Seconds(delay);
    co_await picture->PopOut(PopOutOffset(*burst, index));
    ItemAppearing.Invoke(*picture);
    if (++burst->appeared == burst->quantity) OnAppearingCompleted.Invoke(*picture);

    // With 0.1 between rewards, the first three pictures wait 0.1, 0.2 and 0.3 beyond the common
    // pause.
    const float turn = data.allTogether ? 0 : data.delayBetweenRewards * static_cast<float>(index + 1);
    co_await Seconds(data.delayAfterAppear + turn);
    co_await picture->FlyToDestination();
    // Released before the events, so a burst started by a listener can already reuse it.
    picture->SetUnused();
    ItemGrouped.Invoke(*picture);
    if (++burst->grouped == burst->quantity) OnGroupedCompleted.Invoke(*picture);
}

}  // namespace Zelmor
