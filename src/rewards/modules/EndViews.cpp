/*
 * Fills the end-of-level screens: each view shows itself, then picks the button set and the
 * matching icon.
 */
#include "rewards/modules/EndViews.h"

#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "rewards/buttons/ButtonHub.h"

namespace Zelmor {

void OfferView::OnContinueButton() const {
    Log::Info("Write your code here");
}

void OfferView::Offer(std::string_view buttons, const SpritePtr& sprite) const {
    if (!buttonHub) return;
    buttonHub->Hide();
    buttonHub->Show(buttons);
    // The icon is optional, and the buttons are already up by now. A missing sprite makes the
    // image transparent instead of a plain white box.
    if (!icon) return;
    icon->sprite = sprite;
    icon->color = sprite ? kWhite : kClear;
}

void SuccessView::Show(std::string_view callerFilePath) {
    OfferView::Show(callerFilePath);
    Offer("RewardedVideo", spriteReward);
}

void FailureView::Show(std::string_view callerFilePath) {
    OfferView::Show(callerFilePath);
    // An even draw: 0.5 and above offers the revival, anything below offers the skip.
    if (Random::Value() >= 0.5F) {
        Offer("Revive", spriteRevive);
    } else {
        Offer("Skip Level", spriteNextLevel);
    }
}

}  // namespace Zelmor
