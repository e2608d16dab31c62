/*
 * Waits for the item manager, then passes the four events of each listed currency on through its
 * own, and in the first session sets the default amounts. Adding, removing and setting all go
 * through `Lists`, so a null or unlisted currency is ignored there, while a reset asks only that
 * it is not null.
 */
#include "items/currencies/CurrencyManager.h"

#include "engine/core/PerRun.h"
#include "framework/time/TimeManager.h"
#include "items/Forward.h"
#include "items/ItemManager.h"
#include "items/ItemServer.h"

namespace Zelmor {
namespace {

/// The interface scene can be built a second time, which must not cost the player the coins won meanwhile.
PerRun<bool> hasInitialized;

}  // namespace

void CurrencyManager::StartStep() {
    ItemManager::Instance->WhenInitialized(this, &CurrencyManager::Initialize);
}

void CurrencyManager::Initialize() {
    // The exchange stands first, so the flag is set whatever the session count. A second call in
    // the same run finds it true and leaves the balances alone.
    const bool isFreshInstall = !std::exchange(*hasInitialized, true) && TimeManager::SessionCount() == 1;
    for (const Ref<Currency>& currency : currencies) {
        if (!currency) continue;
        Forward(currency->OnCurrencyAdded, this, OnCurrencyAdded);
        Forward(currency->OnCurrencyRemovedSuccess, this, OnCurrencyRemovedSuccess);
        Forward(currency->OnCurrencyRemovedFailed, this, OnCurrencyRemovedFailed);
        Forward(currency->OnCurrencyChanged, this, OnCurrencyChanged);
        // Comes after the forwarding, so any event that this raises reaches the manager's
        // listeners too.
        if (isFreshInstall) currency->SetValue(currency->defaultAmount);
    }
}

void CurrencyManager::AddToCurrency(double value, const Ref<Currency>& currency) const {
    if (Lists(currency)) currency->Add(value);
}

void CurrencyManager::RemoveFromCurrency(double value, const Ref<Currency>& currency) const {
    if (Lists(currency)) currency->Remove(value);
}

void CurrencyManager::SetCurrency(double value, const Ref<Currency>& currency) const {
    if (Lists(currency)) currency->SetValue(value);
}

void CurrencyManager::ResetCurrency(const Ref<Currency>& currency) {
    if (currency) currency->ResetValue();
}

void CurrencyManager::ResetAllCurrencies() const {
    for (const Ref<Currency>& currency : currencies) ResetCurrency(currency);
}

Ref<Currency> CurrencyManager::Find(int id) const {
    // The id that stands for no item is never searched for. The null result then falls through the
    // callers' own checks.
    return id == kNoItemId ? Ref<Currency>() : FirstWithId(currencies, id);
}

bool CurrencyManager::Lists(const Ref<Currency>& currency) const {
    return currency && std::ranges::find(currencies, currency) != currencies.end();
}

}  // namespace Zelmor
