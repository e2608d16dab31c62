/*
 * Opens the popup for one item and reports a single claim per opening.
 */
#include "rewards/item_rewards/ItemClaimer.h"

#include "engine/canvas/Image.h"
#include "framework/animation/EasedAnimation.h"
#include "framework/feedback/HapticHelper.h"
#include "items/Item.h"
#include "rewards/buttons/ButtonHandler.h"

namespace Zelmor {

void ItemClaimer::ShowItem(const Item& item) {
    image->sprite = item.icon;
    image->color = kWhite;
    HapticHelper::HeavyImpact();
    // Moves the popup behind its last sibling in order, so that it is drawn on top of them.
    if (const auto parent = Owner().Parent()) Owner().SetSiblingIndex(parent->ChildCount());
    ShowVisuals();
}

void ItemClaimer::ShowVisuals() {
    visuals->SetActive(true);
    for (const auto& animation : animations) animation->StartAnimation();
    // Removing first keeps one handler when ShowItem is called again before a claim.
    claimButton->OnClicked.RemoveAll(this);
    claimButton->OnClicked.Add(this, &ItemClaimer::ClaimPressed);
}

void ItemClaimer::ClaimPressed() {
    claimButton->OnClicked.RemoveAll(this);
    visuals->SetActive(false);
    // Invoked last, so a listener may show the next item at once without it being hidden here.
    OnClicked.Invoke();
}

}  // namespace Zelmor
