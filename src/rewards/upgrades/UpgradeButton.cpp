/*
 * Drives a single upgrade button: what it costs, how it looks, and what a tap does.
 * UpdateButtonDatas is the central refresh, reached from scene callbacks, coin and video events
 * and the end of the purchase animation; it sets the price first, since the affordability checks
 * compare with that field. OnClicked then pays with coins or starts a video, as isRewarded from
 * the last refresh tells it, and both ways end in OnClickedLogic. Upgrades marked as soon
 * available branch off to AvailableSoonLogic.
 */
#include "rewards/upgrades/UpgradeButton.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/services/TXQuennet.h"
#include "framework/utilities/PerfectMessages.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/CurrentLevel.h"
#include "items/currencies/Currency.h"
#include "items/currencies/CurrencyManager.h"
#include "publisher/Publisher.h"
#include "ui/IMenuManager.h"
#include "ui/settings/UpgradeButtonSO.h"
#include "ui/tutorials/ButtonUpgradeTuto.h"

namespace Zelmor {
namespace {

// 0.75 * 0.65 = 0.4875, so a button that is not for sale yet shows smaller than the others.
constexpr float kSoonScale = UpgradeButton::defaultScale * 0.65F;
constexpr float kDimAlpha = 0.35F;
constexpr float kCountDelay = 0.2F;  // real seconds, like the next one
constexpr float kAnnounceDelay = 0.1F;
constexpr float kPunchScale = 0.7F;
constexpr float kPunchTime = 0.15F;

// The weights add up to 1, so a colour that is already grey keeps its brightness and repeated
// calls do not darken it. Alpha becomes 1 whatever it was.
Color Grey(Color color) {
    const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    return {luma, luma, luma, 1};
}

}  // namespace

bool UpgradeButton::AVAILABLE_SOON() const {
    return _upgradeButtonSO->AvailableSoon->value;
}

const std::string& UpgradeButton::NAME() const {
    return _upgradeButtonSO->Name->Get();
}

// Reading can write: a stored level above the cap is set back to 100.
int UpgradeButton::_level() const {
    const GlobalPlayerPrefsInt& stored = *_upgradeButtonSO->Level;
    if (stored.value() > kMaxLevel) stored.SetValue(kMaxLevel);
    return stored.value();
}

void UpgradeButton::SetLevel(int level) const {
    // Compared before the new level is stored, as afterwards there would be no rise to see.
    // Lowering the level does not clear the flag.
    if (level > _level()) StoredSettings::SetBool(NAME() + "_alreadyUpdatedOneTime", true);
    _upgradeButtonSO->Level->SetValue(std::min(level, kMaxLevel));
}

bool UpgradeButton::alreadyUpdatedOneTime() const {
    return StoredSettings::GetBool(NAME() + "_alreadyUpdatedOneTime", false);
}

float UpgradeButton::VALUE_TO_USE() const {
    return _upgradeButtonSO->ValueToUse->value;
}

Ref<Currency> UpgradeButton::coin() {
    const auto manager = CurrencyManager::Instance();
    return manager ? manager->MainCurrency() : nullptr;
}

void UpgradeButton::OnCreated() {
    UpdateButtonDatas();
    // Repeated here because the refresh above returns early when there is no current level yet.
    SetScale();
    if (AVAILABLE_SOON()) AvailableSoonLogic();
}

void UpgradeButton::StartStep() {
    if (const auto coins = coin()) coins->OnCurrencyRemovedSuccess.Add(this, &UpgradeButton::OnCoinsRemoved);
    // Removing first keeps a repeated start from subscribing this button twice.
    Publisher::RewardedVideoLoaded().Remove(this, &UpgradeButton::ONRvAvailable);
    Publisher::RewardedVideoLoaded().Add(this, &UpgradeButton::ONRvAvailable);
    UpdateButtonDatas();
}

void UpgradeButton::OnEnable() {
    // Enabling can come before the video service is ready; StartStep refreshes without this
    // condition.
    if (TXQuennet::isInit()) UpdateButtonDatas();
}

// Keeps the curve's result within 0 to 1. Subclasses may override it with another scale, and
// UpdateDatas publishes whatever the override returns.
float UpgradeButton::GetValuePourcentForLevel(int level) const {
    return std::clamp(_upgradeButtonSO->AnimationCurve->Get().Evaluate(static_cast<float>(level)), 0.0F, 1.0F);
}

int UpgradeButton::GetPrice(int level) const {
    const UpgradeButtonSO& data = *_upgradeButtonSO;
    // Only this part is cut to a whole number: a multiplier of 1.5, a base of 5 and level 2 give
    // 7.5 + 40 = 47.5, so 47 is added to Price0.
    const float growing = data.PriceMult->value * static_cast<float>(data.PriceBase->value) + 20.0F * level;
    return data.Price0->value + static_cast<int>(growing);
}

// Compares with the price field as last set, so UpdatePrice has to come first. Without a currency
// nothing is affordable.
bool UpgradeButton::CanAfford() const {
    const auto coins = coin();
    return coins && coins->currentAmount() >= price;
}

// A button with no prerequisite is not locked.
bool UpgradeButton::IsLocked() const {
    return upgradableIfUnlocked && upgradableIfUnlocked->_level() <= 0;
}

void UpgradeButton::SetScale() const {
    Owner().SetLocalScale(AVAILABLE_SOON() ? kSoonScale : defaultScale);
}

void UpgradeButton::UpdateButtonDatas() {
    // A game scene opened before the boot has no level yet, and goes back to the boot.
    if (!IsAlive() || !CurrentLevel::instance) return;
    const bool soon = AVAILABLE_SOON();
    if (!soon) UpdatePrice();
    // Coins come before video here. STATE weighs just the balance and the video; the lock, the top
    // level and the first game level are weighed in UpdateCanvasGroup, whose isRewarded decides
    // what a tap does.
    if (soon) {
        STATE = UpgradeButtonState::SOON;
    } else if (CanAfford()) {
        STATE = UpgradeButtonState::CAN_BUY_WITH_COIN;
    } else if (Publisher::IsRewardedVideoAvailable()) {
        STATE = UpgradeButtonState::CAN_BUY_WITH_RV;
        Publisher::ReportRewardedVideoButtonShown("Upgrade button");
    } else {
        STATE = UpgradeButtonState::CANNOT_BUY;
    }
    SetScale();
    if (AVAILABLE_SOON_GO) AVAILABLE_SOON_GO->SetActive(soon);
    if (soon) {
        AvailableSoonLogic();
        HideTutoHand();
        if (rvText) rvText->SetActive(false);
        if (textPrice) textPrice->Owner().SetActive(false);
        return;
    }
    UpdateTexts();
    UpdateCanvasGroup();
    UpdateDatas();
    TryToShowTutorialHand();
    SetScale();
    // Has to come last: UpdateTexts switches the price text on, and UpdateCanvasGroup has just
    // decided whether the video label replaces it.
    if (rvText) rvText->SetActive(isRewarded);
    if (textPrice) textPrice->Owner().SetActive(!isRewarded);
}

// Shows the button at full alpha but not interactable, without price or level, and withdraws a
// video offer. It can run several times per refresh, so each step has to bear repeating.
void UpgradeButton::AvailableSoonLogic() {
    SetScale();
    if (AVAILABLE_SOON()) {
        for (const Ref<Image>& image : imagesToGreyScaleIfSoon) image->color = Grey(image->color);
    }
    SUtil::EnableCG(canvasGroup, 1, false, true);
    if (textPrice) textPrice->Owner().SetActive(false);
    if (textLevel) textLevel->Owner().SetActive(false);
    isRewarded = false;
}

void UpgradeButton::UpdatePrice() {
    if (AVAILABLE_SOON()) {
        AvailableSoonLogic();
        return;
    }
    price = GetPrice(_level());
}

// An upgrade that is not for sale yet leaves the shared value untouched.
void UpgradeButton::UpdateDatas() const {
    if (!AVAILABLE_SOON()) _upgradeButtonSO->ValueToUse->value = GetValuePourcentForLevel(_level());
}

void UpgradeButton::ShowPrice() const {
    if (!textPrice) return;
    textPrice->Owner().SetActive(true);
    textPrice->SetText(IsAtMaxLevel() ? "MAX" : fmt::format("<sprite name=\"CoinUI\">{}", price));
}

void UpgradeButton::UpdateTexts() {
    if (AVAILABLE_SOON()) {
        AvailableSoonLogic();
        return;
    }
    ShowPrice();
    if (!textLevel) return;
    textLevel->Owner().SetActive(true);
    // Levels are stored from 0 and shown from 1. The pattern is a field, hence the runtime format.
    textLevel->SetText(fmt::format(fmt::runtime(stringLevel), _level() + 1));
}

void UpgradeButton::Tint(const std::vector<Color>& colors, float alpha, bool interactable) {
    // Lists of different lengths are allowed: three colours over five images tint the first three
    // and leave the rest.
    const std::size_t count = std::min(colors.size(), imagesToGreyScaleIfSoon.size());
    for (std::size_t index = 0; index < count; ++index) imagesToGreyScaleIfSoon[index]->color = colors[index];
    SUtil::EnableCG(canvasGroup, alpha, interactable, true);
}

void UpgradeButton::UpdateCanvasGroup() {
    if (AVAILABLE_SOON()) {
        AvailableSoonLogic();
        return;
    }
    const UpgradeButtonSO& data = *_upgradeButtonSO;
    // A video is offered just when coins fall short, and not on the first game level.
    const bool videoOffered = !IsLocked() && !IsAtMaxLevel() && !CanAfford() && Publisher::IsRewardedVideoAvailable() &&
                              CurrentLevel::Get() > 1;
    if (videoOffered) {
        Tint(data.ColorsRV->Get(), 1, true);
        // Compares with the previous refresh, so an offer that stays up is reported once;
        // isRewarded must therefore be set after this line.
        if (!isRewarded) OfferAnalytics::VideoOffered("Incremental" + NAME());
        isRewarded = true;
        return;
    }
    // At the top level nothing is for sale any more, so the button looks like one that cannot be afforded.
    const bool buyable = !IsLocked() && !IsAtMaxLevel() && CanAfford();
    Tint(data.Colors->Get(), buyable ? 1 : kDimAlpha, buyable);
    isRewarded = false;
}

void UpgradeButton::TryToShowTutorialHand() {
    const bool show = CurrentLevel::Get() > 1 && CanAfford() && !alreadyUpdatedOneTime() &&
                      Owner().IsActiveInHierarchy() && !IsLocked() && !IsAtMaxLevel();
    if (!show) {
        HideTutoHand();
        return;
    }
    isShowingHandTuto = true;
    if (buttonUpgradeTuto) buttonUpgradeTuto->Owner().SetActive(true);
    // Raised on each refresh that finds the hand due, not just on the first one, so listeners must
    // bear repeats.
    if (onShowHandTutoUpgrade) onShowHandTutoUpgrade->Raise();
}

// Raises no hide event; a coin purchase made while the hand shows does that in OnClicked.
void UpgradeButton::HideTutoHand() {
    isShowingHandTuto = false;
    if (buttonUpgradeTuto) buttonUpgradeTuto->Owner().SetActive(false);
}

// Also withdraws the video offer. The look lasts until the next refresh, which works it out again.
void UpgradeButton::DoGrayScale() {
    Tint(_upgradeButtonSO->Colors->Get(), kDimAlpha, false);
    isRewarded = false;
}

void UpgradeButton::OnClicked() {
    if (AVAILABLE_SOON()) {
        AvailableSoonLogic();
        return;
    }
    // The price is worked out now, so that a second tap before the refresh pays for the level that it buys.
    UpdatePrice();
    if (IsAtMaxLevel() || IsLocked()) {
        UpdateButtonDatas();
        return;
    }
    if (isRewarded) {
        // Both are cleared before the video is requested. The level rises in the callback, and a
        // failed video leads to a refresh that may offer one again.
        isShowingHandTuto = false;
        isRewarded = false;
        TXQuennet::ShowRewardedVideo(Bind(this, &UpgradeButton::ShowRewardedVideoCallback), "Incremental" + NAME());
        return;
    }
    if (!CanAfford()) {
        UpdateButtonDatas();
        return;
    }
    if (isShowingHandTuto && onHideHandTutoUpgrade) onHideHandTutoUpgrade->Raise();
    isShowingHandTuto = false;
    // The counter is static and the lambda captures nothing, so the count does not depend on this
    // button still existing.
    Tween::DelayedCall(kCountDelay, [] { ++*_upgradeDoneSinceLastRV; }).Unscaled();
    // Read before paying, so the transaction names the level being bought: from level 4 it reports
    // 5.
    const int levelBefore = _level();
    PayCurrency(price);
    if (OnUpdateCoinEvent) OnUpdateCoinEvent->Raise();
    OfferAnalytics::Transaction("Upgrade" + NAME(), "Coins", levelBefore + 1);
    OnClickedLogic();
}

void UpgradeButton::PayCurrency(int amount) const {
    CurrencyManager::Instance()->RemoveFromMainCurrency(amount);
}

// A failed video changes no level and no counter.
void UpgradeButton::ShowRewardedVideoCallback(bool success) {
    if (!success) {
        UpdateButtonDatas();
        return;
    }
    OfferAnalytics::VideoWatched("Incremental");
    OfferAnalytics::VideoWatched("Incremental" + NAME());
    // Comes before OnClickedLogic raises the level, so that + 1 names the level being bought, as
    // it does for coins.
    OfferAnalytics::Transaction("Upgrade" + NAME(), "RV", _level() + 1);
    *_upgradeDoneSinceLastRV = 0;
    OnClickedLogic();
}

// The common end of both ways to pay; payment is already settled here.
void UpgradeButton::OnClickedLogic() {
    UpdatePrice();
    if (onUpgradeCompetence) {
        // Goes out 0.1 s later, when the level and its value below are already up to date for
        // listeners.
        Tween::DelayedCall(kAnnounceDelay, Bind(onUpgradeCompetence, &TXGameEventString::Raise, NAME())).Unscaled();
    }
    SetLevel(_level() + 1);
    UpdateDatas();
    HapticHelper::Success();
    SoundManager::PlayFX(Sounds::kUpgrade);
    IMenuManager::DOCongratsLONG(PerfectMessages::GetPerfectMessage());
    // Stops a punch still running from an earlier tap, so that two tweens do not fight over the
    // scale.
    Tween::Kill(button);
    // Shrinks to 0.7 and returns, 0.15 s each way, so the new price and look appear after about
    // 0.3 s.
    Tween::Scale(button, kPunchScale, kPunchTime)
        .Loops(2, Loop::Yoyo)
        .OnComplete(Bind(this, &UpgradeButton::UpdateButtonDatas));
}

}  // namespace Zelmor
