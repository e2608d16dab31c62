/*
 * Runs a tabbed shop that sells the selected upgrade for coins or for a rewarded video. A tab
 * click goes to ChangeButton, which selects the tab, checks the tutorial hand and refreshes;
 * Refresh publishes the upgrade's value, caches its price and picks the buy or the video button.
 * OnClicked takes coins or starts a video, and both ways meet in OnClickedLogic, which raises the
 * level. These steps share the cached price and isRewarded, so the price has to be updated before
 * affordability is asked.
 */
#include "rewards/upgrades/IncrementalPanelView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GraphicEffects.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/services/TXQuennet.h"
#include "framework/utilities/PerfectMessages.h"
#include "framework/values/CurrentLevel.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "items/currencies/Currency.h"
#include "items/currencies/CurrencyManager.h"
#include "publisher/Publisher.h"
#include "ui/IMenuManager.h"
#include "ui/tutorials/ButtonUpgradeTuto.h"

namespace Zelmor {
namespace {

constexpr float kUnselectedAlpha = 0.7F;
constexpr Vector3 kUnselectedScale{0.9F, 1, 0.9F};
constexpr Vector3 kSelectedScale{1, 1.2F, 1};
// The count comes at 0.2 s and the refresh at 0.4 s, so the refresh after a coin purchase already
// includes that purchase.
constexpr float kCountDelay = 0.2F;  // real seconds, like the next two
constexpr float kAnnounceDelay = 0.1F;
constexpr float kRefreshDelay = 0.4F;
constexpr int kPurchasesBeforeAVideo = 2;

// Moves each channel, alpha too, halfway to 1: a red of 0.2 becomes 0.6.
Color Whitened(Color color) {
    return {color.r + (1 - color.r) * 0.5F, color.g + (1 - color.g) * 0.5F, color.b + (1 - color.b) * 0.5F,
            color.a + (1 - color.a) * 0.5F};
}

// Reads as 0 until the currency manager and its main currency exist, so callers need no null
// check.
double Balance() {
    const auto manager = CurrencyManager::Instance();
    return manager && manager->MainCurrency() ? manager->MainCurrency()->currentAmount() : 0;
}

void SetTabLook(const IncrementalPanelButton& tab, float alpha, Vector3 scale) {
    if (const auto group = tab.Owner().GetComponent<CanvasGroup>()) group->alpha = alpha;
    tab.Owner().SetLocalScale(scale);
}

}  // namespace

// Reading can write: a stored level above the cap is set back to 100.
int IncrementalPanelConfig::Level() const {
    if (level->value() > kMaxLevel) level->SetValue(kMaxLevel);
    return level->value();
}

void IncrementalPanelConfig::SetLevel(int newLevel) const {
    level->SetValue(std::min(newLevel, kMaxLevel));
}

// With the default fields level 0 costs 20 + 30 = 50, and each further level adds 20. The cast
// drops a fraction of the growing part before price0 is added.
int IncrementalPanelConfig::GetPrice(int atLevel) const {
    return price0 + static_cast<int>(priceMult * static_cast<float>(priceBase) + 20.0F * atLevel);
}

// The key starts with the upgrade's name, so upgrades of the same name share one flag, and a
// renamed one starts without it.
bool IncrementalPanelConfig::alreadyUpdatedOneTime() const {
    return StoredSettings::GetBool(NAME->Get() + "_alreadyUpdatedOneTime", false);
}

void IncrementalPanelConfig::SetAlreadyUpdatedOneTime(bool updated) const {
    StoredSettings::SetBool(NAME->Get() + "_alreadyUpdatedOneTime", updated);
}

// The two scales differ: without a curve level 4 gives 8 and nothing caps it, while a curve's
// result is kept within 0 to 1.
float IncrementalPanelConfig::GetValuePourcentForLevel(int atLevel) const {
    if (!animCurved) return std::pow(static_cast<float>(atLevel), 1.5F);
    return std::clamp(animCurved->Get().Evaluate(static_cast<float>(atLevel)), 0.0F, 1.0F);
}

void IncrementalPanelButton::Refresh(const Ref<IncrementalPanelButton>& current) const {
    if (soonGO) soonGO->SetActive(Config->AVAILABLE_SOON);
    Button->interactable = current != this && !Config->AVAILABLE_SOON;
}

// Works from the tab's own price, not the view's cached one, because CheckTutorial also asks it of
// tabs that are not selected.
bool IncrementalPanelButton::ShouldShowTutorial(double money) const {
    // A tab that is not for sale yet never gets the hand.
    return !Config->AVAILABLE_SOON && Config->Level() < IncrementalPanelConfig::kMaxLevel &&
           money >= Config->GetPrice(Config->Level()) && !Config->alreadyUpdatedOneTime() &&
           (!upgradableIfUnlocked || upgradableIfUnlocked->Config->Level() > 0);
}

void IncrementalPanelButton::UpdateDatas() const {
    if (soonGO) soonGO->SetActive(Config->AVAILABLE_SOON);
    Config->VALUE_TO_USE->value = Config->GetValuePourcentForLevel(Config->Level());
}

void IncrementalPanelView::OnCreated() {
    // Every bought upgrade acts from the start, not only the selected one.
    for (const Ref<IncrementalPanelButton>& tab : Buttons) {
        tab->UpdateDatas();
        tab->OnButtonClickedEvent.Add(this, &IncrementalPanelView::ChangeButton);
    }
    // Sets the look alone; the price and the texts wait for the first Refresh.
    if (!Buttons.empty()) Select(Buttons.front());
}

void IncrementalPanelView::StartStep() {
    if (!*ABTestHandlerInterface::isInit) return;
    CheckTutorial(true);
    // Needed even after the check, which refreshes just when it finds a tab to point at.
    Refresh();
}

void IncrementalPanelView::Select(const Ref<IncrementalPanelButton>& tab) {
    // Dimming all tabs first means that the previously selected one needs no separate reset.
    for (const Ref<IncrementalPanelButton>& each : Buttons) SetTabLook(*each, kUnselectedAlpha, kUnselectedScale);
    _currentButton = tab;
    panelBack->color = Whitened(tab->BG->color);
    backLevelPanel->color = tab->BG->color;
    SetTabLook(*tab, 1, kSelectedScale);
    for (const Ref<IncrementalPanelButton>& each : Buttons) each->Refresh(tab);
}

void IncrementalPanelView::ChangeButton(const Ref<IncrementalPanelButton>& tab) {
    Select(tab);
    CheckTutorial(false);
    Refresh();
}

void IncrementalPanelView::OnTotalCoinsUpdated() {
    CheckTutorial(false);
    Refresh();
}

// Compares with the cached price, so a tab must be selected and UpdatePrice must have run for it.
bool IncrementalPanelView::buttonActivated() const {
    return Balance() >= _price && _currentButton->Config->Level() < IncrementalPanelConfig::kMaxLevel;
}

void IncrementalPanelView::Refresh() {
    if (!_currentButton) return;
    _currentButton->UpdateDatas();
    _selectedButtonLine->color = _currentButton->BG->color;
    if (_selectedButtonOutline) _selectedButtonOutline->effectColor = _currentButton->BGOutline->color;
    // The order matters: the texts and the affordability read the price set here, and the two
    // SetActive calls below read the isRewarded that UpdateCanvasGroup sets.
    UpdatePrice();
    UpdateTexts();
    UpdateCanvasGroup();
    _rvButton->Owner().SetActive(isRewarded);
    _buyButton->Owner().SetActive(!isRewarded);
}

void IncrementalPanelView::UpdatePrice() {
    const IncrementalPanelConfig& config = *_currentButton->Config;
    _price = config.GetPrice(config.Level());
}

void IncrementalPanelView::UpdateTexts() const {
    const IncrementalPanelConfig& config = *_currentButton->Config;
    const bool top = config.Level() >= IncrementalPanelConfig::kMaxLevel;
    _textPrice->SetText(top ? "MAX" : std::to_string(_price));
    // Levels are stored from 0 and shown from 1, so a stored 4 reads "LVL 5" with the default
    // pattern. The pattern is a field, hence the runtime format, which throws if it is malformed.
    _textLevel->SetText(fmt::format(fmt::runtime(_stringLevel), config.Level() + 1));
    _descText->SetText(config.NAME->Get());
}

void IncrementalPanelView::UpdateCanvasGroup() {
    const bool affordable = buttonActivated();
    _buyButton->interactable = affordable;
    const bool atTop = _currentButton->Config->Level() >= IncrementalPanelConfig::kMaxLevel;
    // After two coin purchases without a video, the video takes the place of the buy button even
    // for a player who can pay; before that it is offered just when coins fall short.
    const bool manyInARow = ABTestHandler::instance && _upgradeDoneSinceLastRV >= kPurchasesBeforeAVideo;
    isRewarded = !atTop && (!affordable || manyInARow) && TXQuennet::isInit() &&
                 Publisher::IsRewardedVideoAvailable() && CurrentLevel::Get() > 1;
}

// Hiding raises no event here; OnClicked raises the hide event itself, for a coin purchase.
void IncrementalPanelView::ShowHand(bool show) {
    _isShowingHandTuto = show;
    if (_buttonUpgradeTuto) _buttonUpgradeTuto->Owner().SetActive(show);
    if (show && _onShowHandTutoUpgrade) _onShowHandTutoUpgrade->Raise();
}

void IncrementalPanelView::CheckTutorial(bool canSwapButton) {
    // While the panel is inactive the hand stays as it was.
    if (!Owner().IsActiveInHierarchy()) return;
    const double money = Balance();
    Ref<IncrementalPanelButton> candidate;
    if (canSwapButton) {
        const auto found =
            std::ranges::find_if(Buttons, [money](const auto& tab) { return tab->ShouldShowTutorial(money); });
        if (found != Buttons.end()) candidate = *found;
    } else if (_currentButton && _currentButton->ShouldShowTutorial(money)) {
        candidate = _currentButton;
    }
    // ChangeButton calls this method again with false, which judges the new tab alone, so the
    // recursion ends there.
    if (candidate && canSwapButton) ChangeButton(candidate);
    ShowHand(static_cast<bool>(candidate));
}

void IncrementalPanelView::OnClicked() {
    if (!_currentButton) return;
    // The price is the one at the tap, and the top level sells nothing.
    UpdatePrice();
    const IncrementalPanelConfig& config = *_currentButton->Config;
    if (config.Level() >= IncrementalPanelConfig::kMaxLevel || (!buttonActivated() && !isRewarded)) {
        Refresh();
        return;
    }
    // The flag that ends the tutorial is written for a coin purchase made while the hand shows;
    // going to a video leaves it alone.
    if (buttonActivated() && !isRewarded && _isShowingHandTuto) {
        config.SetAlreadyUpdatedOneTime(true);
        if (_onHideHandTutoUpgrade) _onHideHandTutoUpgrade->Raise();
    }
    ShowHand(false);
    if (isRewarded) {
        // Stays false until a refresh works it out again. The level is raised in the callback, not
        // here.
        isRewarded = false;
        TXQuennet::ShowRewardedVideo(Bind(this, &IncrementalPanelView::ShowRewardedVideoCallback),
                                     "Incremental" + config.NAME->Get());
        return;
    }
    Tween::DelayedCall(kCountDelay, Bind(this, [this] { ++_upgradeDoneSinceLastRV; })).Unscaled();
    // Paid before OnClickedLogic raises the level, while the cached price still belongs to the
    // level on sale.
    CurrencyManager::Instance()->RemoveFromMainCurrency(_price);
    if (_onUpdateCoinEvent) _onUpdateCoinEvent->Raise();
    OnClickedLogic();
}

void IncrementalPanelView::ShowRewardedVideoCallback(bool success) {
    if (!success) {
        Refresh();
        return;
    }
    OfferAnalytics::VideoWatched("Incremental_" + _currentButton->Config->NAME->Get());
    _upgradeDoneSinceLastRV = 0;
    OnClickedLogic();
}

// The common end of both ways to pay; payment is already settled here. The new level is stored at
// once, while its value, price and texts follow with the delayed Refresh.
void IncrementalPanelView::OnClickedLogic() {
    UpdatePrice();
    const IncrementalPanelConfig& config = *_currentButton->Config;
    if (_onUpgradeCompetence) {
        // Listeners get the name 0.1 s later, when the level below has already been raised.
        Tween::DelayedCall(kAnnounceDelay, Bind(_onUpgradeCompetence, &TXGameEventString::Raise, config.NAME->Get()))
            .Unscaled();
    }
    config.SetLevel(config.Level() + 1);
    HapticHelper::Success();
    IMenuManager::DOCongratsLONG(PerfectMessages::GetPerfectMessage());
    Tween::DelayedCall(kRefreshDelay, Bind(this, &IncrementalPanelView::Refresh)).Unscaled();
    // The buttons still stand as the last refresh left them, so the active one is the one to
    // animate.
    const Ref<Zelmor::Button>& pressed = _buyButton->Owner().IsActiveSelf() ? _buyButton : _rvButton;
    if (pressed->Owner().IsActiveSelf()) Tween::PunchScale(pressed->Owner(), Vector3(0.15F), 0.3F);
}

}  // namespace Zelmor
