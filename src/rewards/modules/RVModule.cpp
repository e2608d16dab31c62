/*
 * Takes a reward screen from draw to payout. `Play` draws a pack through the overrides and the
 * picker and notes what it owes; `CollectReward` turns that debt into a skin to claim or coins in
 * flight, and `OnRewardCollected` follows once they are claimed or paid. `MultiplyingModule`
 * listens to that event to choose between offering a video and closing the wrapper. The rules
 * match against the stored show and pick counters, so each counter goes up before the draw it
 * numbers: the first is 1.
 */
#include "rewards/modules/RVModule.h"

#include <algorithm>
#include <set>

#include "engine/core/PerRun.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/storage/BinaryPrefs.h"
#include "framework/time/TimeManager.h"
#include "items/ItemManager.h"
#include "items/currencies/CurrencyManager.h"
#include "items/skins/SkinManager.h"
#include "rewards/buttons/ButtonHub.h"
#include "rewards/item_rewards/ItemClaimer.h"
#include "rewards/item_rewards/ItemParticlesAnimator.h"
#include "rewards/modules/RVWrapper.h"
#include "shop/Shop.h"

namespace Zelmor {
namespace {

constexpr std::string_view ShowCountKey = "ShowCount";
constexpr std::string_view PickCountKey = "PickCount";
constexpr float kCoinFlightTime = 2;  // real seconds

/// The same in every run and on every machine, for ASCII text.
std::int32_t StableHash(std::string_view text) {
    // Characters at even places feed the first sum, those at odd places the second. Unsigned sums
    // wrap in a defined way. The stored counters' keys are built from the result, so a change here
    // would lose touch with them.
    std::array<std::uint32_t, 2> sums{5381, 5381};
    for (std::size_t index = 0; index < text.size(); ++index) {
        sums[index % 2] = (sums[index % 2] * 33) ^ static_cast<unsigned char>(text[index]);
    }
    return static_cast<std::int32_t>(sums[0] + sums[1] * 0x5D588B65U);
}

Ref<Item> FindItem(int id) {
    return ItemManager::Instance ? ItemManager::Instance->GetItem(id) : Ref<Item>();
}

/// What each content of a pack owes until it is handed out: coins, or a skin to collect.
std::vector<PendingCredit> Owe(const std::vector<PackContent>& contents) {
    std::vector<PendingCredit> owed;
    for (const PackContent& content : contents) {
        const Ref<Item> item = FindItem(content.id);
        if (!item) {
            // An empty credit keeps `owed` in step with `contents`, since `CollectReward` pairs
            // the two by index.
            owed.emplace_back();
        } else if (const auto skin = item.As<Skin>()) {
            owed.push_back(PendingCredit::Held([skin] { skin->Collect(); }));
        } else {
            // Whatever is not a skin is owed in the main currency, whichever item the pack names.
            owed.push_back(PendingCredit::Held(CurrencyManager::Instance()->MainCurrency(), content.amount));
        }
    }
    return owed;
}

Routine HideWrapperAfter(float seconds) {
    co_await Seconds(seconds);
    RVWrapper::Instance()->Hide();
}

}  // namespace

std::string RVModule::CounterKey(std::string_view counter) const {
    return fmt::format("{}{}", StableHash(fmt::format("MarrowbyPackages.Tech.{0}.{0}", className)), counter);
}

void RVModule::OnCreated() {
    if (!data) Log::Error("Data is null. Make sure all the field of {} are filled", Owner().name);
    rewardPicker = RewardPicker(data);
    ResetCounters();
}

void RVModule::ResetCounters() const {
    // The day's count starts with the first module of its class in the day's first session, and goes on over levels.
    static PerRun<std::set<std::string, std::less<>>> classesCounting;
    if (TimeManager::DailySessionCount() <= 1 && classesCounting->insert(className).second) {
        BinaryPrefs::SetInt(CounterKey(ShowCountKey), 0);
    }
    BinaryPrefs::SetInt(CounterKey(PickCountKey), 0);
}

void RVModule::OnDisable() {
    AnalyticsBehaviour::OnDisable();
    for (const PendingCredit& credit : std::exchange(credits, {})) credit.PayNow();
    for (const PendingCredit& credit : drawnPack) credit.PayNow();  // kept, so that the payout cannot pay it again
    LeaveItemAnimator();
    // A leftover 1 would make the next show's single payment stop at 1, and `OnRewardCollected`
    // would not be raised for it.
    animationCount = 0;
}

void RVModule::OnShow() {
    BinaryPrefs::Increment(CounterKey(ShowCountKey));
    SetState(RVModuleState::Idle);
}

void RVModule::OnHide() {
    SetState(RVModuleState::Hidden);
    buttonHub->Hide();
}

// The order matters: `HoldDrawnPack` reads the id just drawn, and listeners to the Playing state
// find the pack already owed. The draw is not remembered, so a later `Play` may give the same
// pack.
void RVModule::Play() {
    rewardsId = Pick(1, false);
    HoldDrawnPack();
    SetState(RVModuleState::Playing);
}

void RVModule::RVCompleted(bool completed) {
    onRVCompleted.Invoke(*this, completed);
    if (completed) {
        OfferAnalytics::VideoWatched(Owner().name);
        OnRVCompleted();
    } else {
        OnRVFailed();
        HideWithDelay(onHideDelay);
    }
}

// The rules are matched anew for each id, as the pick count has moved on: a rule for pick 2
// applies to the second draw after a reset. With nothing to draw, `kNoReward` fills the place.
std::vector<int> RVModule::Pick(int count, bool removePickedElement) {
    std::vector<int> ids;
    while (Count(ids) < count) {
        BinaryPrefs::Increment(CounterKey(PickCountKey));
        const auto [inclusion, exclusions] = UpdateOverrides();
        if (inclusion == kNoReward) {
            rewardPicker.SetupCandidates(exclusions);
            ids.push_back(rewardPicker.PickOne(removePickedElement));
        } else {
            if (removePickedElement) rewardPicker.AddToAlreadyPicked(inclusion);
            ids.push_back(inclusion);
        }
    }
    return ids;
}

// Rules are tried in list order. The first matching inclusive rule ends the search and drops the
// exclusions gathered so far. A pack the picker remembers as drawn is passed over, so it is not
// forced again.
RVModule::Overrides RVModule::UpdateOverrides() const {
    Overrides result;
    if (!overrides) return result;
    const auto matches = [this](int wanted, std::string_view counter) {
        return wanted < 0 || wanted == BinaryPrefs::GetInt(CounterKey(counter));
    };
    for (const PickingException& rule : overrides->list) {
        if (rewardPicker.IsAlreadyPicked(rule.rewardId)) continue;
        if (!matches(rule.pickCount, PickCountKey) || !matches(rule.showCount, ShowCountKey)) continue;
        if (rule.isInclusive) return {rule.rewardId};
        result.exclusions.push_back(rule.rewardId);
    }
    return result;
}

void RVModule::SetState(RVModuleState newState) {
    if (std::exchange(state, newState) != newState) StateChanged.Invoke(newState);
}

void RVModule::DefineReward() {
    if (!ItemManager::Instance || rewardsId.empty()) return;
    pack = ItemManager::Instance->GetPack(rewardsId.front());
    // A copy taken anew for each payout, so scaling the amounts below neither changes the pack nor
    // builds up.
    receivedContents = pack ? pack->contents : std::vector<PackContent>();
}

void RVModule::CollectReward(int multiplier) {
    DefineReward();
    if (!pack) {
        OnRewardCollected.Invoke();
        return;
    }
    if (const auto animator = ItemParticlesAnimator::Instance(); animator && HoldsCurrency()) {
        LeaveItemAnimator();
        animator->ItemGrouped.Add(this, &RVModule::OnItemGrouped);
        animator->OnGroupedCompleted.Add(this, &RVModule::OnGroupCompleted);
    }
    rvType = multiplier <= 1 ? RewardedVideoType::GetReward : RewardedVideoType::MultiplyReward;

    const int packId = pack->id;
    const std::string packName = pack->packName;
    // The first payout gave one share, so a multiplier of 3 pays 2 more: 50 coins, then 100, make
    // 150 in all. A multiplier of 1 pays one share.
    for (PackContent& content : receivedContents) content.amount *= std::max(1, multiplier - 1);
    // The first payout of a draw hands out what the draw has owed since, paid or not.
    std::vector<PendingCredit> owed = std::exchange(drawnPack, {});
    // A video's share is new debt. The sizes also differ once an earlier payout has taken the
    // drawn debts; the new list then has the entry for each content that `owed[index]` needs.
    if (multiplier > 1 || owed.size() != receivedContents.size()) owed = Owe(receivedContents);
    for (std::size_t index = 0; index < receivedContents.size(); ++index) {
        CollectPackContent(receivedContents[index], packId, owed[index]);
    }
    packCollected.Invoke(packId, packName, className);
}

void RVModule::HoldDrawnPack() {
    DefineReward();
    drawnPack = Owe(receivedContents);
}

bool RVModule::HoldsCurrency() const {
    return std::ranges::any_of(
        receivedContents, [](PackContent content) { return static_cast<bool>(FindItem(content.id).As<Currency>()); });
}

void RVModule::DisplayRVButton() const {
    buttonHub->Show(kOfferButtons);
}

void RVModule::HideWithDelay(float seconds) {
    if (Owner().IsActiveInHierarchy()) StartRoutine(HideWrapperAfter(seconds));
}

void RVModule::CollectPackContent(PackContent content, int packId, PendingCredit credit) {
    const Ref<Item> item = FindItem(content.id);
    if (!item) return;
    if (const auto skin = item.As<Skin>()) {
        GiveSkin(*skin, credit);
    } else {
        StartRoutine(PayCoins(content.amount, std::move(credit)));
    }
    itemCollected.Invoke(item->id, packId, item->itemName, content.amount, className);
}

void RVModule::GiveSkin(Skin& skin, const PendingCredit& credit) {
    credit.PayNow();
    SkinManager::Instance()->Wear(skin);
    itemClaimer->OnClicked.Add(this, &RVModule::OnSkinClaim);
    itemClaimer->ShowItem(skin);
    OfferAnalytics::Transaction("Skin", "RVModule", Shop::SkinCollected());
}

// The parameters are values because the routine outlives its caller's variables. The copy in
// `credits` lets `OnDisable` pay if the wait is cut short. With two payments in flight, the first
// to land lowers the count to 1 and the second raises `OnRewardCollected`.
Routine RVModule::PayCoins(int amount, PendingCredit credit) {
    RVWrapper::Instance()->InternalCurrencyAnimation(amount);
    credit.PayIn(kCoinFlightTime);
    credits.push_back(credit);
    ++animationCount;
    co_await RealSeconds(kCoinFlightTime);
    credit.PayNow();
    OnGroupCompleted();
}

void RVModule::OnSkinClaim() {
    itemClaimer->OnClicked.RemoveAll(this);
    OnRewardCollected.Invoke();
}

void RVModule::OnItemGrouped(const ItemParticlesAnimation& picture) {
    for (PackContent& content : receivedContents) {
        const Ref<Item> item = FindItem(content.id);
        if (!item || content.id != picture.itemAnimationData->itemId) continue;
        // At a ratio of 0.25 a picture stands for 4 units, so 10 units go in steps of 4, 4 and 2.
        // The clamp makes further pictures add nothing.
        const int step = Clamp(CeilToInt(1 / animationQuantityRatio), 0, content.amount);
        content.amount -= step;
        item->Collect(step);
    }
}

void RVModule::OnGroupCompleted() {
    if (--animationCount > 0) return;
    animationCount = 0;
    LeaveItemAnimator();
    OnRewardCollected.Invoke();
}

void RVModule::LeaveItemAnimator() {
    const auto animator = ItemParticlesAnimator::Instance();
    if (!animator) return;
    animator->ItemGrouped.RemoveAll(this);
    animator->OnGroupedCompleted.RemoveAll(this);
}

void MultiplyingModule::OnCreated() {
    RVModule::OnCreated();
    OnRewardCollected.Add(this, &MultiplyingModule::RewardCollected);
}

void MultiplyingModule::OnRVCompleted() {
    CollectReward(rewardMultiplier);
    buttonHub->Hide();
}

// After a first payout with coins, the state becomes Complete and the video is offered. After the
// video's payout it is Complete already, so the screen closes. `Complete` must leave the state to
// this step, or the first payout would close the screen without an offer.
void MultiplyingModule::RewardCollected() {
    if (State() == RVModuleState::Complete || !HoldsCurrency()) {
        HideWithDelay(0.5F);
    } else {
        SetState(RVModuleState::Complete);
        DisplayRVButton();
    }
}

void RVModuleListener::StartStep() {
    module->StateChanged.Add(this, &RVModuleListener::OnStateChange);
    // The event reports changes only, so the present state is applied by hand.
    OnStateChange(module->State());
}

void RVModuleListener::OnStateChange(RVModuleState state) {
    for (const DisplayPair& pair : displayPairs) pair.root->SetActive(pair.state == state);
}

}  // namespace Zelmor
