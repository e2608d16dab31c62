/*
 * Offers to skip a level for a rewarded video. Enabling the button pops it up if a video is
 * available and otherwise hides it at once. A watched video raises the skip event, on which the
 * listeners must act, and then hides the button.
 */
#include "rewards/shortcuts/SkipLevelRVButton.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/tween/Tween.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/services/TXQuennet.h"
#include "publisher/Publisher.h"

namespace Zelmor {
namespace {

constexpr float kPopTime = 0.3F;  // seconds

}  // namespace

void SkipLevelRVButton::OnEnable() {
    if (ABTestHandler::instance && Publisher::IsRewardedVideoAvailable()) {
        Show();
        return;
    }
    // A running tween would go on changing the scale after it is set to 0.
    Tween::Kill(canvasGroup);
    canvasGroup->Owner().SetLocalScale(0);
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

void SkipLevelRVButton::DoSkip() {
    TXQuennet::ShowRewardedVideo(Bind(this, &SkipLevelRVButton::OnRVDone), "SkipLevelRVButton");
}

void SkipLevelRVButton::OnRVDone(bool success) {
    if (!success) return;
    OfferAnalytics::VideoWatched("SkipLevel");
    onClickedSkipLevelWithRVGameOverUI->Raise();
    Hide();
}

void SkipLevelRVButton::Show() const {
    Tween::Kill(canvasGroup);
    // Starting from 0 makes the pop play in full, even if the button was already visible.
    canvasGroup->Owner().SetLocalScale(0);
    Tween::Scale(canvasGroup->Owner(), 1, kPopTime);
    CanvasTween::Fade(canvasGroup, 1, kPopTime);
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
}

void SkipLevelRVButton::Hide() const {
    Tween::Kill(canvasGroup);
    Tween::Scale(canvasGroup->Owner(), 0, kPopTime);
    CanvasTween::Fade(canvasGroup, 0, kPopTime);
    // Input stops at once rather than after the fade, so a tap on the shrinking button starts no
    // second video.
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

}  // namespace Zelmor
