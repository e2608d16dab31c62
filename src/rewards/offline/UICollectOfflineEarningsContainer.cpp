/*
 * Pays coins for the time the game was closed. `OnCreated` reads the stored date, the first game
 * start turns the time since then into coins at an hourly rate, and a claim or a watched video
 * starts the routine that pays them and restarts the clock. The stored date marks where unpaid
 * closed time begins, `_lastOpenedTime` is the copy used for the sum, and `openSince` marks open
 * time not yet taken off. `OnPauseChanged` does nothing until the earnings check has set
 * `openSince`.
 */
#include "rewards/offline/UICollectOfflineEarningsContainer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Calendar.h"
#include "engine/storage/StoredDate.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/services/TXQuennet.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/CurrentLevel.h"
#include "race/GameManager.h"
#include "rewards/coins/RewardManager.h"
#include "ui/buttons/FadingButtons.h"
#include "ui/effects/Rays.h"
#include "ui/settings/UpgradeManagerSettings.h"

namespace Zelmor {
namespace {

constexpr float kMinimumRate = 0.01F;  // coins an hour
constexpr int kMinimumCoins = 2;
constexpr float kHideTime = 1;  // seconds

std::optional<DateTime> StoredLastOpenTime() {
    return StoredDate::GetBinary(UICollectOfflineEarningsContainer::LAST_OPEN_TIME);
}

}  // namespace

void UICollectOfflineEarningsContainer::StoreNow() {
    StoredDate::SetBinary(LAST_OPEN_TIME, Calendar::Now());
}

void UICollectOfflineEarningsContainer::OnPauseChanged(bool isPaused) {
    if (!*openSince) return;  // the run's payment is still to be settled
    const DateTime now = Calendar::Now();
    const std::optional<DateTime> stored = StoredLastOpenTime();
    // Moves the date on by the open time, so that only closed time adds up. With a stored 10:00, a
    // check at 12:00 and a pause at 12:30, the date becomes 10:30 and the unpaid time is still 2
    // hours.
    if (isPaused && stored) StoredDate::SetBinary(LAST_OPEN_TIME, *stored + (now - **openSince));
    *openSince = now;
}

void UICollectOfflineEarningsContainer::OnCreated() {
    if (!CurrentLevel::instance) return;  // a game scene opened before the boot, which goes back to it
    const auto settings = UpgradeManagerSettings::instance;
    if (settings && !settings->useUpgradeButtons->value && gameObject) gameObject->SetActive(false);
    spendTimeInSeconds->value = 0;
    if (CurrentLevel::Get() <= 1) {
        // Without the key, the read below falls back to true, so up to level 1 the run counts as a
        // first launch and pays nothing.
        StoredSettings::DeleteKey(kFirstTimeKey);
        StoreNow();
    }
    wasFirstLaunch = StoredSettings::GetBool(kFirstTimeKey, true);
    const std::optional<DateTime> stored = wasFirstLaunch ? std::nullopt : StoredLastOpenTime();
    // A date that cannot be read, or that lies outside the calendar, counts from now and pays nothing.
    if (!stored) StoreNow();
    _lastOpenedTime = stored.value_or(Calendar::Now());
    StoredSettings::SetBool(kFirstTimeKey, false);
    HideAtFirst();
    isAwake = true;
}

// Hidden at creation rather than at start: the game manager may announce its start before this start step.
void UICollectOfflineEarningsContainer::HideAtFirst() const {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

void UICollectOfflineEarningsContainer::OnGameManagerHasStarted() {
    if (*aleadyChecked) {
        container->SetActive(false);
        StopRays();
        SUtil::DisableCG(canvasGroup);
    } else {
        GetOfflineEarnings();
    }
    *aleadyChecked = true;
}

void UICollectOfflineEarningsContainer::GetOfflineEarnings() {
    if (*aleadyChecked) return;
    const DateTime now = Calendar::Now();
    // With the added second, the cut to whole seconds turns 7199.6 into 7200. The clamp comes
    // before the cast, since a double outside the range of `int` has no defined conversion; a
    // clock set back gives a negative time.
    spendTimeInSeconds->value =
        static_cast<int>(std::clamp((now - _lastOpenedTime).TotalSeconds() + 1, -maxTime, maxTime));
    if (VALUE_TO_USE->value <= kMinimumRate || wasFirstLaunch || spendTimeInSeconds->value <= minTime) {
        _lastOpenedTime = now;
        spendTimeInSeconds->value = 0;
        // The closed time is given up here, whereas a sum below `kMinimumCoins` leaves the stored
        // date alone.
        StoreNow();
        canvasGroup->Owner().SetActive(false);
    } else {
        const float hours = static_cast<float>(spendTimeInSeconds->value) / 3600.0F;
        // At 30 coins an hour, 5400 seconds are 1.5 hours and give 45 coins; a fraction of a coin
        // is cut off.
        OfferCoins(static_cast<int>(VALUE_TO_USE->value * hours));
    }
    // Paid, too little to pay, or offered: whichever, the time from now on is open time.
    *openSince = now;
    ShowClaimButtons();
}

void UICollectOfflineEarningsContainer::OfferCoins(int coins) {
    totalCoinsEarned->value = coins;
    SpinRays(imageRadialRayon->Owner()).Unscaled();
    // At 1 coin an hour, 1.5 closed hours give 1 coin and no offer; another 1.5 hours, if
    // `maxTime` allows, make it 3, which is offered.
    if (coins < kMinimumCoins) {
        container->SetActive(false);
        canvasGroup->Owner().SetActive(false);
        // Only in memory: the closed time goes on adding up until it pays.
        _lastOpenedTime = Calendar::Now();
        return;
    }
    textCountCoins->SetText(fmt::format("<sprite name=\"CoinUI\">{}", coins));
    SUtil::EnableCG(canvasGroup);
    UIPanelContainer::Show();
    OfferAnalytics::VideoOffered("OfflineEarnings");
}

void UICollectOfflineEarningsContainer::ShowClaimButtons() const {
    for (const Ref<UIButtonClaim>& button : {claimBtn, claimRvBtn}) {
        if (!button) continue;
        button->Owner().SetActive(true);
        SUtil::EnableCG(button->canvasGroup);
    }
}

void UICollectOfflineEarningsContainer::DisableAllButtons() const {
    for (const Ref<UIButtonClaim>& button : {claimBtn, claimRvBtn}) {
        if (!button) continue;
        const Ref<CanvasGroup>& group = button->canvasGroup;
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void UICollectOfflineEarningsContainer::StopRays() const {
    if (imageRadialRayon) Tween::Kill(imageRadialRayon->Owner());
}

void UICollectOfflineEarningsContainer::OnClickedClaim() {
    DisableAllButtons();
    StopAllRoutines();
    StartRoutine(WaitForMainSceneLoaded());
}

void UICollectOfflineEarningsContainer::OnClickedClaimX5() {
    TXQuennet::ShowRewardedVideo(Bind(this, &UICollectOfflineEarningsContainer::OnRvSuccess), "OfflineEarnings");
}

void UICollectOfflineEarningsContainer::OnRvSuccess(bool success) {
    if (!success) return;
    OfferAnalytics::VideoWatched("OfflineEarnings");
    // Raised before the claim, which pays whatever the total holds. A failed video returns above,
    // so the plain claim stays open.
    totalCoinsEarned->value *= kVideoMultiplier;
    OnClickedClaim();
}

Routine UICollectOfflineEarningsContainer::WaitForMainSceneLoaded() {
    co_await NextFrame();
    // A claim can come before the game manager exists, so the total is handed over in each frame
    // until it does, and twice more before the coins fly.
    while (!GameManager::instance) {
        RewardManager::ForceCoinsEarned(totalCoinsEarned->value);
        co_await NextFrame();
    }
    co_await NextFrame();
    RewardManager::ForceCoinsEarned(totalCoinsEarned->value);
    co_await NextFrame();
    RewardManager::ForceCoinsEarned(totalCoinsEarned->value);
    DOAnimCoinsUI();
    // An offer uses up its closed time here, not when it is shown: a run that ends without a claim
    // leaves that time unpaid in the stored date, and the next run works out the offer again.
    StoreNow();
    _lastOpenedTime = Calendar::Now();
    *openSince = _lastOpenedTime;
}

void UICollectOfflineEarningsContainer::DOAnimCoinsUI() {
    RewardManager::SpawnUICoins(rewardIcon->Owner(), targetUICoin, targetUICoin,
                                Bind(this, &UICollectOfflineEarningsContainer::CloseRewardedPannel),
                                /*forceStartPos=*/false, /*addToCurrency=*/true, RewardManager::loopCoinsEarnDivide);
    // The container goes at once, but the canvas group's object stays active until
    // `CloseRewardedPannel` is called back.
    container->SetActive(false);
    StopRays();
    SUtil::DisableCG(canvasGroup);
}

void UICollectOfflineEarningsContainer::CloseRewardedPannel() {
    canvasGroup->Owner().SetActive(false);
    if (OnUpdateCoinEvent) OnUpdateCoinEvent->Raise();
}

void UICollectOfflineEarningsContainer::Hide() {
    StopRays();
    SUtil::DisableCGWithAnim(canvasGroup, kHideTime, Bind(this, [this] { UIPanelContainer::Hide(); }), 1);
}

void UICollectOfflineEarningsContainer::Add1Hour() {
    const DateTime now = Calendar::Now();
    const DateTime old = StoredLastOpenTime().value_or(now);
    const DateTime moved = old - TimeSpan::FromHours(1);
    // Changes the stored date and not `_lastOpenedTime`, so the hour counts when `OnCreated` next
    // reads the date.
    StoredDate::SetBinary(LAST_OPEN_TIME, moved);
    Log::Info("OFFLINE EARNINGS - {}", moved.ToString());
    Log::Info("OFFLINE EARNINGS - _lastOpenedTime = {}", old.ToString());
    Log::Info("OFFLINE EARNINGS - spendTime.TotalSeconds = {}", (now - old).TotalSeconds());
}

}  // namespace Zelmor
