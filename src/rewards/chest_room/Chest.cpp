/*
 * Holds the chests and the animation hooks that carry an opening forward. A tap goes to the room
 * through a shared event, and the room calls back to open the lid. The lid's animation then asks
 * for the reward, the room has the content shown, and the end of that animation triggers the
 * handing out. Each step waits for the one before it.
 */
#include "rewards/chest_room/Chest.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "framework/feedback/HapticHelper.h"
#include "rewards/chest_room/ChestRoom.h"

namespace Zelmor {
namespace {

Routine WaitBeforeItemAnimator() {
    // The wait lets the animation's callback return before the room reacts.
    co_await RealSeconds(0.01F);
    ChestRoom::OnTriggerItemAnimator->Invoke();
}

}  // namespace

void ChestVisual::Open() {
    isAlive = false;
    HapticHelper::Success();
    animator->SetTrigger("Open");
}

Routine ChestVisual::IdleLoop(float delay) const {
    co_await RealSeconds(delay);
    while (isAlive) {
        // The pause comes before the giggle, so a chest with a delay of 0.2 and a loop time of 2
        // first giggles after 2.2 seconds. It also keeps a missing animator from turning this into
        // a loop without waits.
        co_await RealSeconds(timeBetweenLoop);
        if (!animator) continue;
        animator->SetTrigger("Giggle");
        HapticHelper::LightImpact();
    }
}

void ChestHidder::Set(std::string_view shown, SpritePtr sprite) const {
    text->SetText(shown);
    image->sprite = std::move(sprite);
    image->color = kWhite;
}

void ChestHidder::Open() const {
    animator->SetTrigger("Open");
}

void ChestHidder::OnOpened() {
    StartTask(WaitBeforeItemAnimator());
}

void Chest::SetUp(float delay) {
    button = Owner().GetComponent<Button>();
    if (button) {
        button->onClick.Add(this, &Chest::OnClick);
    } else {
        Log::Error("No Button component found on chest prefab {}", Owner().name);
    }
    chestVisual->SetUp(delay);
}

void Chest::OpenChest() {
    // This both makes OnClick ignore further taps and takes the chest out of IsChestAvailable.
    isOpen = true;
    button->interactable = false;
    chestVisual->Open();
}

void Chest::ShowContent(SpritePtr sprite, int amount) const {
    // The room passes -1 when there are several contents, which also picks the big template.
    const Ref<ChestHidder> hidder = Instantiate(amount <= 1 ? chestHidderBig : chestHidderText, {.parent = Owner()});
    hidder->Set(std::to_string(amount), std::move(sprite));
    hidder->Open();
}

void Chest::OnClick() {
    if (!isOpen) ChestRoom::OnUseKey->Invoke(this);
}

void ChestAnimationTrigger::ReadyToHide() const {
    ChestRoom::OnAskForReward->Invoke();
}

void ChestArea::FillGrid(int numberOfChests) {
    constexpr float kStagger = 0.1F;  // seconds
    while (Count(chests) < numberOfChests) {
        const Ref<Chest> added = Instantiate(chest, {.parent = chestGrid});
        // The size is read before the chest is added, so delays run 0, 0.1, 0.2 and the giggles
        // are spread out.
        added->SetUp(kStagger * static_cast<float>(chests.size()));
        chests.push_back(added);
    }
}

bool ChestArea::IsChestAvailable() const {
    // An empty grid has no chest available.
    return std::ranges::any_of(chests, [](const auto& each) { return !each->IsOpen(); });
}

void ChestArea::Clean() {
    // The list is emptied first, so no reference to a destroyed chest stays in it.
    for (const auto& each : std::exchange(chests, {})) {
        each->Clean();
        DestroyImmediate(each->Owner());
    }
}

}  // namespace Zelmor
