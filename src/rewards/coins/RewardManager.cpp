/*
 * Counts a level's coins and pays them out, with one flight of coin icons at a time. A win puts
 * the count into levelCoins as a credit; SpawnUICoins moves that credit into flight, and the coins
 * pop in, take off together and pay their share on landing. EndFlight closes a flight whether it
 * landed or was cut short: it pays the rest and calls back. The static entries work through
 * instance, which StartStep sets. While coins are owed, CountCoins raises the count and the credit
 * together.
 */
#include "rewards/coins/RewardManager.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "items/currencies/Currency.h"
#include "ui/coins/Coin3D.h"
#include "ui/coins/CoinUI.h"
#include "ui/coins/CoinUiParent.h"
#include "ui/settings/RewardManagerSettings.h"

namespace Zelmor {
namespace {

constexpr std::string_view kOldBalanceKey = "COIN_COUNT";
constexpr float kPauseBeforeTakeOff = 0.15F;

/// Coins move on the scaled clock, so slow motion or a pause would hold them up.
void RunAtFullSpeed() {
    Time::SetScale(1);
    Tween::SetGlobalTimeScale(1);
}

bool IsShown(const Ref<CoinUI>& coin) {
    return coin && coin->Owner().IsActiveInHierarchy();
}

}  // namespace

void RewardManager::DOCollectCoin() {
    if (instance) instance->OnCollectCoin();
}

int RewardManager::CoinsEarned() {
    return CanCount() ? instance->coinUiParent->coinsEarned : 0;
}

void RewardManager::ForceCoinsEarned(int forcedValue) {
    if (!CanCount()) return;
    instance->SettleLevelCoins();
    instance->coinUiParent->coinsEarned = forcedValue;
}

PendingCredit RewardManager::TakeLevelCoins() {
    if (!CanCount()) return {};
    // The exchange leaves levelCoins empty, so the taker alone holds the credit. Without a win on
    // record, a new one is made from the running count.
    if (instance->levelCoins) return *std::exchange(instance->levelCoins, std::nullopt);
    return PendingCredit::Held(CoinUiParent::coinCount(), CoinsEarned());
}

void RewardManager::SpawnUICoins(const Ref<SceneObject>& startT, const Ref<SceneObject>& targetT,
                                 const Ref<SceneObject>& parent, Action callback, bool forceStartPos,
                                 bool addToCurrency, int fakeAmount) {
    if (!CanCount()) {
        if (callback) callback();
        return;
    }
    const int amount = addToCurrency ? CoinsEarned() : fakeAmount;
    // There is one flight record, so the old flight must pay and call back before it is
    // overwritten.
    instance->EndFlight();
    instance->coinUiParent->ForceShow();
    RunAtFullSpeed();
    instance->flight = {.target = targetT,
                        .callback = std::move(callback),
                        .addToCurrency = addToCurrency,
                        .credit = addToCurrency ? TakeLevelCoins() : PendingCredit()};

    if (amount > 0 && instance->coinUITemplate && startT && targetT && parent && parent->IsActiveInHierarchy()) {
        instance->Launch(*startT, parent, amount, forceStartPos);
    } else {
        // Nothing can be shown, so the flight ends at once, which pays the credit and calls back.
        instance->EndFlight();
    }
}

void RewardManager::CancelCurrentAnim() {
    if (instance) instance->EndFlight();
    ForceCoinsEarned(0);
}

void RewardManager::FlyForShow(const Ref<SceneObject>& startT, const Ref<SceneObject>& targetT, int amount) {
    CancelCurrentAnim();
    SpawnUICoins(startT, targetT, targetT, {}, /*forceStartPos=*/true, /*addToCurrency=*/false, amount);
}

bool RewardManager::IsPlaying() {
    // EndFlight resets the record, so the flag holds just as long as a paying flight lasts.
    return instance && instance->flight.addToCurrency;
}

Ref<Coin3D> RewardManager::SpawnCoin(Vector3 position, Quaternion rotation, const Ref<SceneObject>& container) {
    if (!instance || !instance->coin3DTemplate) return {};
    Ref<Coin3D> coin = instance->coin3DTemplate->GetPooledInstance<Coin3D>(position, rotation);
    if (container) coin->Owner().SetParent(container);
    return coin;
}

Vector3 RewardManager::worldToUISpace(const Canvas& parentCanvas, Vector3 worldPos) {
    const SceneObject& plane = parentCanvas.Owner();
    const Vector2 local =
        parentCanvas.ScreenToLocal(plane, Camera::Main()->WorldToScreenPoint(worldPos)).value_or(kZero);
    return plane.TransformPoint({local, 0});
}

Vector3 RewardManager::GetEndPosCoin(const SceneObject& object, float zDist) {
    const Ref<Camera> camera = Camera::Main();
    if (!instance || !camera) return object.Position();
    // With the object 10 units from the camera and a zDist of 2, the point lies at depth 12.
    const float depth = distance(object.Position(), camera->Owner().Position()) + zDist;
    return camera->ScreenToWorldPoint({Vector2(instance->coinDestination->Position()), depth});
}

void RewardManager::StartStep() {
    if (World::FindFirst<RewardManager>() != this || !useRewardManager->Get()) {
        Destroy(Owner());
        return;
    }
    if (coinUiParent && !RewardManagerSettings::instance->useCoins) Destroy(coinUiParent->Owner());
    Owner().KeepAcrossLoads();
    instance = this;
    // Goes through instance, so it has to come after instance is set.
    ForceCoinsEarned(0);
    MigrateOldBalance();
    if (coinUITemplate) coinUITemplate->InitPool({});
    if (coin3DTemplate) coin3DTemplate->InitPool({});
    // A flight that starts after the notice of a reload would lose its tweens, and never land.
    Scenes::Unloaded().Add(this, &RewardManager::OnMainSceneWillBeReloaded);
}

void RewardManager::OnCollectCoin() const {
    if (!coinUiParent) return;
    // Coins are either counted now and paid after the level, or go to the counter one at a time.
    if (RewardManagerSettings::instance->giveCoinsWhenLevelCompleted) {
        CountCoins(_doubleCoins ? 2 : 1);
    } else {
        coinUiParent->Add1coin();
    }
}

void RewardManager::OnLevelCompleted(int /*level*/, bool success, int /*score*/) {
    if (!success || !coinUiParent || coinUiParent->coinsEarned < 1) return;
    SettleLevelCoins();  // of a level before, if nothing took them over
    levelCoins = PendingCredit::Held(CoinUiParent::coinCount(), coinUiParent->coinsEarned);
}

void RewardManager::OnClickedClaimCoin(int mult) {
    if (!coinUiParent) return;
    if (!levelCoins) levelCoins = PendingCredit::Held(CoinUiParent::coinCount(), coinUiParent->coinsEarned);
    // The coins are already in the count once, hence the minus one: 20 coins times 5 add 80, and
    // times 1 add none.
    CountCoins(coinUiParent->coinsEarned * (mult - 1));
}

void RewardManager::OnTemporaryEventsRefreshed(TemporaryEventType type, bool /*firstShow*/) {
    _doubleCoins = type == TemporaryEventType::GOLD_BONUS;
}

void RewardManager::OnMainSceneWillBeReloaded() {
    // Cleared first, because CancelCurrentAnim ends the flight and would call it.
    flight.callback = {};  // whatever it would lead to is over with the level
    CancelCurrentAnim();   // which pays what is owed: the level is over
    if (coinUITemplate) coinUITemplate->DespawnAll();
    if (coin3DTemplate) coin3DTemplate->DespawnAll();
}

void RewardManager::MigrateOldBalance() const {
    const int oldBalance = StoredSettings::GetInt(kOldBalanceKey);
    // A balance that was moved is stored as 0, so later starts stop here.
    if (oldBalance < 1) return;
    CoinUiParent::AddCoin(oldBalance);
    StoredSettings::SetInt(kOldBalanceKey, 0);
}

void RewardManager::CountCoins(int more) const {
    coinUiParent->coinsEarned += more;
    if (levelCoins) levelCoins->Raise(more);
}

void RewardManager::SettleLevelCoins() {
    // Emptied before paying, so that the same credit cannot be settled again from here.
    if (const auto owed = std::exchange(levelCoins, std::nullopt)) owed->PayNow();
}

void RewardManager::Launch(const SceneObject& start, const Ref<SceneObject>& parent, int amount, bool forceStartPos) {
    const int count = std::min(amount, loopCoinsEarnDivide);
    // The caller made sure that amount is above 0, so count is too. 120 coins fly as 50 worth 2
    // each; the 20 that the division drops stay in the credit until EndFlight pays them.
    flight.paidPerCoin = amount / count;
    for (int index = 0; index < count; ++index) {
        AnimCoin(coinUITemplate->GetPooledInstance<CoinUI>(), start, parent, forceStartPos);
    }
}

void RewardManager::AnimCoin(const Ref<CoinUI>& coin, const SceneObject& start, const Ref<SceneObject>& parent,
                             bool forceStartPos) {
    flight.coins.push_back(coin);
    coin->Owner().SetParent(parent);
    coin->DOScale(start, Bind(this, &RewardManager::CallbackAnimScale), forceStartPos);
}

void RewardManager::CallbackAnimScale() {
    // The last coin to finish popping in starts the routine, so the coins take off together.
    if (++flight.coinsPopped == Count(flight.coins)) flight.routine = StartRoutine(COSpawnDiamondUI());
}

Routine RewardManager::COSpawnDiamondUI() {
    co_await RealSeconds(kPauseBeforeTakeOff);
    TakeOff();
    onUpdateCoinTotal->Raise();
    while (!HasLanded()) {
        // Repeated for as long as coins are in the air, in case something slows time again
        // meanwhile.
        RunAtFullSpeed();
        co_await NextFrame();
    }
    co_await NextFrame();
    EndFlight();
}

void RewardManager::TakeOff() {
    for (int index = 0; index < Count(flight.coins); ++index) {
        const Ref<CoinUI> coin = flight.coins[index];
        // EndFlight calls TakeOff too, so coins already on their way or gone are passed over.
        if (!IsShown(coin) || coin->IsMoving) continue;
        if (flight.target) {
            coin->DOMove(*flight.target, index, Bind(this, &RewardManager::OnCoinLanded, coin));
        } else {
            coin->ReturnToPool();
        }
    }
}

bool RewardManager::HasLanded() const {
    return std::ranges::none_of(flight.coins, IsShown);
}

void RewardManager::OnCoinLanded(const Ref<CoinUI>& coin) {
    // Coins of a flight cut short can still land later, and must not pay out of the credit of the
    // flight after it. A landing that pays nothing, because the credit is used up, is not
    // announced.
    const bool isOfThisFlight = std::ranges::find(flight.coins, coin) != flight.coins.end();
    if (isOfThisFlight && flight.credit.PayPart(flight.paidPerCoin) > 0 && coinUiParent) coinUiParent->AnnounceCoins();
}

void RewardManager::EndFlight() {
    TakeOff();
    // The record is emptied before paying and calling back: a callback may start a new flight,
    // which must neither be wiped here nor find the old credit still in place.
    const Flight ended = std::exchange(flight, {});
    ended.routine.Stop();
    if (ended.credit.IsPending()) {
        ended.credit.PayNow();
        if (coinUiParent) coinUiParent->onUpdateCoinTotal->Raise();
    }
    if (ended.callback) ended.callback();
}

}  // namespace Zelmor
