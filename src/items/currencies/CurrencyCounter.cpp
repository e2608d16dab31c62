/*
 * Shows one currency's balance and icon and keeps them current. Setup waits until the items are
 * loaded; Init then picks the currency, subscribes to the manager's events and draws once itself.
 */
#include "items/currencies/CurrencyCounter.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "items/ItemManager.h"
#include "items/currencies/CurrencyManager.h"

namespace Zelmor {

void CurrencyCounter::StartStep() {
    ItemManager::Instance->WhenInitialized(this, &CurrencyCounter::Init);
}

void CurrencyCounter::Init() {
    if (const Ref<CurrencyManager> manager = CurrencyManager::Instance()) {
        // A currency that is already set is kept; the main one is only the fallback.
        if (!currency) currency = manager->MainCurrency();
        manager->OnCurrencyChanged.Add(this, &CurrencyCounter::Display);
        manager->OnCurrencyAdded.Add(this, &CurrencyCounter::OnCurrencyAdded);
    }
    // The first drawing cannot wait for a change. It also runs without a manager.
    Display(currency);
}

void CurrencyCounter::OnCurrencyAdded(const Ref<Currency>& changed) {
    if (changed == currency && animation) animation->Play(defaultClip);
}

void CurrencyCounter::Display(const Ref<Currency>& changed) {
    if (changed != currency) return;
    amount->SetText(currency ? currency->GetDisplayedValue() : "???");
    icon->sprite = currency ? currency->icon : nullptr;
    icon->color = currency ? currency->color : kWhite;
}

}  // namespace Zelmor
