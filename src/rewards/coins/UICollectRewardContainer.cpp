/*
 * Runs the panel where the player claims a level's coins. Show pops it in and offers the video
 * claim with a refusal, or the plain claim until a video is loaded. A claim raises
 * onClickedClaimCoin, then hands the coins to RewardManager::SpawnUICoins, whose callback,
 * LoadNextLevel, leads on; after a video, COAnimtext first counts the number up. Hide, OnDisable
 * and a claim stop the wait for a video.
 */
#include "rewards/coins/UICollectRewardContainer.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Time.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/services/TXQuennet.h"
#include "framework/utilities/SUtil.h"
#include "publisher/Publisher.h"
#include "rewards/chest_room/ChestRoomKeysManager.h"
#include "rewards/coins/RewardManager.h"
#include "ui/buttons/FadingButtons.h"
#include "ui/effects/Rays.h"

namespace Zelmor {
namespace {

constexpr float kPopDelay = 0.2F;  // seconds, like the next three
constexpr float kPopTime = 0.5F;
constexpr float kLongestCountUp = 1.5F;
constexpr float kNextLevelDelay = 0.5F;

void DisableButton(const Ref<CanvasGroup>& button) {
    // A fade still running would bring the button back.
    Tween::Kill(button);
    button->alpha = 0;
    button->interactable = false;
    button->blocksRaycasts = false;
}

}  // namespace

void UICollectRewardContainer::Show() {
    // A Hide that is still fading would go on to close the panel just opened.
    Tween::Kill(canvasGroup);
    UIPanelContainer::Show();
    PopIn();
    SpinRays(imageRadialRayon->Owner()).Unscaled();
    StopAllRoutines();
    StartRoutine(WriteCountSoon());
    if (Publisher::IsRewardedVideoAvailable()) {
        ONRvAvailable(true);
    } else {
        OfferPlainClaim();
    }
}

void UICollectRewardContainer::Hide() {
    StopWaitingForVideo();
    Tween::Kill(imageRadialRayon->Owner());
    SUtil::DisableCGWithAnim(canvasGroup, 1, Bind(this, [this] { UIPanelContainer::Hide(); }), 1);
}

void UICollectRewardContainer::OnDisable() {
    StopWaitingForVideo();
}

void UICollectRewardContainer::OnClickedClaim() {
    DisableAllButtons();
    // In RewardManager::OnClickedClaimCoin a factor of 1 adds no coins, but makes them owed if
    // they were not yet.
    onClickedClaimCoin->Raise(1);
    DOAnimCoinsUI();
}

void UICollectRewardContainer::OnClickedClaimX5() {
    TXQuennet::ShowRewardedVideo(Bind(this, &UICollectRewardContainer::OnRvSuccess), "ClaimX5");
}

void UICollectRewardContainer::PopIn() const {
    canvasGroup->alpha = 0;
    CanvasTween::Fade(canvasGroup, 1, kPopTime).Delay(kPopDelay);
    SUtil::SetAndDoScale(Owner(), 0, 1, kPopTime).Delay(kPopDelay).Ease(Easing::OutBack);
}

Routine UICollectRewardContainer::WriteCountSoon() const {
    textCountCoins->SetText("");
    co_await RealSeconds(0.3F);
    textCountCoins->SetText(fmt::format("<sprite name=\"CoinUI\">{}", RewardManager::CoinsEarned()));
}

void UICollectRewardContainer::OfferPlainClaim() {
    SUtil::EnableCG(claimBtn->canvasGroup);
    claimRvBtn->Owner().SetActive(false);
    noThanksBtn->Owner().SetActive(false);
    // Removing first keeps the panel from being listed twice if Show runs again.
    StopWaitingForVideo();
    Publisher::RewardedVideoLoaded().Add(this, &UICollectRewardContainer::ONRvAvailable);
}

void UICollectRewardContainer::ONRvAvailable(bool loaded) {
    if (!loaded) return;
    StopWaitingForVideo();
    claimBtn->Owner().SetActive(false);
    SUtil::EnableCG(claimRvBtn->canvasGroup);
    FadeInRefusal();
}

void UICollectRewardContainer::FadeInRefusal() const {
    DisableButton(noThanksBtn);
    noThanksBtn->Owner().SetActive(true);
    const auto enable = [button = noThanksBtn] { SUtil::EnableCG(button); };
    if (noThanksFadeDuration->Get() <= 0 && noThanksFadeDelay->Get() <= 0) {
        enable();
    } else {
        // The button takes no taps until the fade is over: a delay of 2 and a duration of 0.5 hold
        // it back for 2.5 seconds.
        CanvasTween::Fade(noThanksBtn, 1, noThanksFadeDuration->Get())
            .Delay(noThanksFadeDelay->Get())
            .OnComplete(enable);
    }
}

void UICollectRewardContainer::StopWaitingForVideo() {
    Publisher::RewardedVideoLoaded().RemoveAll(this);
}

void UICollectRewardContainer::DisableAllButtons() {
    StopWaitingForVideo();
    DisableButton(claimBtn->canvasGroup);
    DisableButton(claimRvBtn->canvasGroup);
    DisableButton(noThanksBtn);
}

void UICollectRewardContainer::OnRvSuccess(bool success) {
    // The panel may have closed while the video ran.
    if (!success || !IsActiveAndEnabled()) return;
    OfferAnalytics::VideoWatched("Level_End");
    DisableAllButtons();
    // WriteCountSoon could otherwise write over the count-up.
    StopAllRoutines();
    // Read before the event, whose listener multiplies the count: the count-up starts from the old
    // number.
    const int count = RewardManager::CoinsEarned();
    onClickedClaimCoin->Raise(kVideoMultiplier);
    StartRoutine(COAnimtext(count));
}

Routine UICollectRewardContainer::COAnimtext(int count) {
    co_await Frames(5);
    const int total = RewardManager::CoinsEarned();
    const double deadline = Time::UnscaledNow() + kLongestCountUp;
    while (count < total) {
        // One more each frame until the deadline, then straight to the total. At 60 frames a
        // second, 20 to 100 takes 80 frames, while 200 to 1000 gets to about 290 in 1.5 seconds
        // and then jumps.
        count = Time::UnscaledNow() <= deadline ? count + 1 : total;
        onCollectCoin->Raise();
        textCountCoins->SetText(std::to_string(count));
        co_await NextFrame();
    }
    DOAnimCoinsUI();
}

void UICollectRewardContainer::DOAnimCoinsUI() {
    // SpawnUICoins calls back even when it cannot fly coins, so the way to the next level does not
    // hang on the animation.
    RewardManager::SpawnUICoins(rewardIcon->Owner(), targetUICoin, targetUICoin,
                                Bind(this, &UICollectRewardContainer::LoadNextLevel), /*forceStartPos=*/false,
                                /*addToCurrency=*/true, /*fakeAmount=*/0);
}

void UICollectRewardContainer::LoadNextLevel() const {
    const auto keys = ChestRoomKeysManager::Instance();
    if (keys && keys->TryOpenChestRoom()) return;
    Tween::DelayedCall(kNextLevelDelay, Bind(onClickedNextLevelButton, &TXGameEvent::Raise)).Unscaled();
}

}  // namespace Zelmor
