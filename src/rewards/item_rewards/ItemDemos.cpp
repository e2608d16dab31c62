/*
 * Starts sample bursts and a sample claim popup from buttons. While enabled, ButtonFeatures
 * listens to the animator's events and writes each one to the log with the name of its picture.
 */
#include "rewards/item_rewards/ItemDemos.h"

#include "framework/utilities/TXRandom.h"
#include "items/Item.h"
#include "rewards/item_rewards/ItemClaimer.h"
#include "rewards/item_rewards/ItemParticlesAnimator.h"

namespace Zelmor {
namespace {

// Pairs each event, as a pointer to a member, with its label in the log. OnEnable and OnDisable
// both walk this table, so an event added here is subscribed and released without further changes.
constexpr std::array kLoggedEvents =
    std::to_array<std::pair<ItemParticlesAnimator::ItemAnimationCallback ItemParticlesAnimator::*, std::string_view>>({
        {&ItemParticlesAnimator::ItemAppearing, "Appear"},
        {&ItemParticlesAnimator::OnAppearingCompleted, "Completed"},
        {&ItemParticlesAnimator::ItemGrouped, "Group"},
        {&ItemParticlesAnimator::OnGroupedCompleted, "TotalCompleted"},
    });

}  // namespace

void ButtonFeatures::OnEnable() {
    ItemParticlesAnimator& animator = *ItemParticlesAnimator::Instance();
    // The label is bound to the handler and arrives as LogEvent's first argument, ahead of the
    // picture.
    for (const auto& [event, what] : kLoggedEvents) (animator.*event).Add(this, &ButtonFeatures::LogEvent, what);
}

void ButtonFeatures::OnDisable() {
    const auto animator = ItemParticlesAnimator::Instance();
    // The animator may already be gone when a scene closes, and then there is nothing to
    // unsubscribe from.
    if (!animator) return;
    for (const auto& [event, what] : kLoggedEvents) (*animator.*event).RemoveAll(this);
}

void ButtonFeatures::Clear() const {
    ItemParticlesAnimator::Instance()->Clear();
}

void ButtonFeatures::Burst(const Item& item, int quantity) const {
    ItemParticlesAnimator::Instance()->NewGenericRewardAnimation(item, animation, quantity, *origin,
                                                                 destination->Position());
}

void ButtonFeatures::LogEvent(std::string_view what, const Component& picture) const {
    if (showEventsCallback) Log::Info("{} {}", what, picture.Owner().name);
}

void DemoButton::LaunchItemClaimer() const {
    if (const Ref<Item> skin = ExtensionMethodsList::GetRandomValue(skins)) itemClaimer->ShowItem(*skin);
}

}  // namespace Zelmor
