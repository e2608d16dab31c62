/*
 * Switches the coin counter on and off as the game moves between its stages, and passes payments
 * on to the main currency. Visibility depends on the balance plus the coins of the current level,
 * and changes both the group's alpha and the canvas.
 */
#include "ui/coins/CoinUiParent.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "items/currencies/CurrencyManager.h"
#include "ui/settings/RewardManagerSettings.h"

namespace Zelmor {

Ref<Currency> CoinUiParent::coinCount() {
    return CurrencyManager::Instance()->MainCurrency();
}

void CoinUiParent::OnCreated() {
    // The counter is for display only and must not catch taps meant for what lies behind it.
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

void CoinUiParent::StartStep() {
    if (!RewardManagerSettings::instance->useCoins) Destroy(Owner());
}

void CoinUiParent::AddCoin(int valueToAdd) {
    // Does not raise `onUpdateCoinTotal`; `Add1coin` does that afterwards through `AnnounceCoins`.
    coinCount()->Add(valueToAdd);
}

void CoinUiParent::Add1coin() const {
    AddCoin(1);
    AnnounceCoins();
}

void CoinUiParent::AnnounceCoins() const {
    if (HapticHelper::canHapticLONG()) SoundManager::PlayFX(Sounds::kCoin);
    onUpdateCoinTotal->Raise();
}

void CoinUiParent::ForceAddCoin(double total) const {
    coinCount()->SetValue(total);
    onUpdateCoinTotal->Raise();
}

void CoinUiParent::Show() const {
    SetVisible(coinCount()->currentAmount() + coinsEarned > 0);
}

void CoinUiParent::OnGameManagerStarted() const {
    if (RewardManagerSettings::instance->useCoins) Show();
}

void CoinUiParent::OnGameHasStarted(bool started) {
    // Cleared before `Show`, which counts these coins: with a balance of 0, leftovers from the
    // last level would keep the counter visible.
    if (started) coinsEarned = 0;
    if (started && !RewardManagerSettings::instance->showUiCoinsDuringGame) {
        Hide();
    } else {
        Show();
    }
}

void CoinUiParent::OnLevelCompleted(int /*level*/, bool success, int /*score*/) const {
    if (success) {
        Show();
    } else {
        Hide();
    }
}

void CoinUiParent::SetVisible(bool visible) const {
    canvasGroup->alpha = visible ? 1 : 0;
    canvas->SetEnabled(visible);
}

}  // namespace Zelmor
