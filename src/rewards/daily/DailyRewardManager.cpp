/*
 * Gives out a list of daily rewards in order, by calendar day. The stored date of the last claim
 * and the stored index of the next reward carry the state from run to run. IsRewardAvailable
 * checks them against the clock and the list; Claim hands out the reward at the index, as a skin
 * or as coins, then moves both on. Coins are paid by a delayed credit, and the flight beside it is
 * for show.
 */
#include "rewards/daily/DailyRewardManager.h"

#include "engine/device/Calendar.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredDate.h"
#include "engine/tween/Tween.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "items/currencies/CurrencyManager.h"
#include "items/currencies/PendingCredit.h"
#include "items/skins/Skin.h"
#include "items/skins/SkinManager.h"
#include "rewards/coins/RewardManager.h"
#include "rewards/item_rewards/ItemClaimer.h"
#include "rewards/modules/RVModule.h"
#include "rewards/modules/RVWrapper.h"
#include "rewards/skin_progression/SkinProgressionManager.h"
#include "shop/Shop.h"

namespace Zelmor {
namespace {

constexpr float kRetryDelay = 0.25F;  // real seconds, while coins are being paid
constexpr float kCreditDelay = 1.5F;

}  // namespace

Ref<DailyRewardManager> DailyRewardManager::Instance() {
    if (!*_instance) *_instance = World::FindFirst<DailyRewardManager>();
    return *_instance;
}

DateTime DailyRewardManager::LastCollectDate() {
    // A text that is no date, or one out of the calendar, counts as none.
    if (const auto stored = StoredDate::GetOle(LAST_DAILY_REWARD_DATE)) return *stored;
    const DateTime now = Calendar::Now();
    // With no date stored, the count of days starts now: a player who first comes at 15:00 gets
    // the first reward from the next midnight on.
    SetLastCollectDate(now);
    return now;
}

void DailyRewardManager::SetLastCollectDate(DateTime date) {
    StoredDate::SetOle(LAST_DAILY_REWARD_DATE, date);
}

int DailyRewardManager::CurrentDailyIndex() {
    return StoredSettings::GetInt(CURRENT_DAILY_INDEX, 0);
}

void DailyRewardManager::SetCurrentDailyIndex(int index) {
    StoredSettings::SetInt(CURRENT_DAILY_INDEX, index);
}

void DailyRewardManager::OnCreated() {
    if (*_instance && *_instance != this) Destroy((*_instance)->Owner());
    *_instance = this;
}

void DailyRewardManager::StartStep() {
    const auto handler = ABTestHandler::instance;
    if (!handler || !handler->DAILY_GIFT) return;
    if (IsRewardAvailable() && OnDailyRewardReadyEvent) OnDailyRewardReadyEvent->Raise();
}

void DailyRewardManager::OnDestroy() {
    // A manager that was replaced must not clear the one that took its place.
    if (*_instance == this) *_instance = nullptr;
}

bool DailyRewardManager::IsRewardAvailable() const {
    const DateTime last = LastCollectDate();
    // Days are counted by the calendar, not by 24 hours: after a claim at 23:50 the next is ready
    // at 00:00, ten minutes later.
    const DateTime nextMidnight = last.Date() + TimeSpan::FromDays(1);
    return Calendar::Now() >= nextMidnight && CurrentDailyIndex() < Count(RewardsData->Rewards);
}

TimeSpan DailyRewardManager::ElapsedTimeSinceLastCollect() const {
    return Calendar::Now() - LastCollectDate();
}

void DailyRewardManager::Claim() {
    const int index = CurrentDailyIndex();
    if (index < 0 || index >= Count(RewardsData->Rewards)) return;
    const DailyReward& reward = RewardsData->Rewards[index];
    if (reward.Type == RewardType::Skin) {
        UnlockSkin();
    } else {
        ShowReward(reward.Quantity);
    }
    int next = index + 1;
    // With 7 rewards, the claim at index 6 leads to 7. A looping list goes back to 0; otherwise 7
    // stays, and IsRewardAvailable answers false from then on.
    if (next >= Count(RewardsData->Rewards) && RewardsData->m_Loop) next = 0;
    SetLastCollectDate(Calendar::Now());
    SetCurrentDailyIndex(next);
}

void DailyRewardManager::ShowReward(int amount) {
    if (RewardManager::IsPlaying()) {
        // The animation below would cut a paying flight short, so the reward waits for it to end.
        // The retry carries just the amount, so it does not depend on this manager still being
        // there.
        Tween::DelayedCall(kRetryDelay, [amount] { ShowReward(amount); }).Unscaled();
        return;
    }
    const auto currencies = CurrencyManager::Instance();
    if (!currencies) return;
    // This pays the coins, so the reward arrives even without an animator to show it.
    PendingCredit::After(kCreditDelay, currencies->MainCurrency(), amount);
    if (const auto animator = DefaultMenuCoinUIAnimator::Instance()) animator->PlayDefaultCoinAnim(amount);
}

void DailyRewardManager::UnlockSkin() {
    const Ref<Skin> skin = SkinProgressionManager::GetNextSkin();
    if (!skin) return;
    const auto wrapper = RVWrapper::Instance();
    if (wrapper && !wrapper->rvModules.empty() && wrapper->rvModules.front()->itemClaimer) {
        wrapper->rvModules.front()->itemClaimer->ShowItem(*skin);
    }
    skin->Collect(0);
    // Worn at once, in place of the skin that was.
    if (const auto skins = SkinManager::Instance()) skins->Wear(*skin);
    if (const auto shop = Shop::Instance()) shop->UpdateSelectedSkins(skin);
}

void DefaultMenuCoinUIAnimator::PlayDefaultCoinAnim(int amount) const {
    RewardManager::CancelCurrentAnim();
    RewardManager::SpawnUICoins(CoinsOrigin, CoinsDestination, CoinsDestination, {}, /*forceStartPos=*/true,
                                /*addToCurrency=*/false, amount);
}

}  // namespace Zelmor
