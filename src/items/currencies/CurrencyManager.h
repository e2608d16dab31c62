#pragma once

#include <vector>

#include "framework/components/SingletonBehaviour.h"
#include "items/currencies/Currency.h"

namespace Zelmor {

/// Holds the game's currencies, passes their events on, and gives them their default amounts in the first session. An
/// operation on a currency that it does not list does nothing.
class CurrencyManager : public SingletonBehaviour<CurrencyManager> {
public:
    /// The first is the main one: the coins.
    std::vector<Ref<Currency>> currencies;

    CurrencyEvent OnCurrencyAdded;
    CurrencyEvent OnCurrencyRemovedSuccess;
    CurrencyEvent OnCurrencyRemovedFailed;
    CurrencyEvent OnCurrencyChanged;

    void StartStep() override;

    Ref<Currency> MainCurrency() const { return currencies.empty() ? Ref<Currency>() : currencies.front(); }
    void AddToMainCurrency(double value) const { AddToCurrency(value, MainCurrency()); }
    void RemoveFromMainCurrency(double value) const { RemoveFromCurrency(value, MainCurrency()); }
    void SetMainCurrency(double value) const { SetCurrency(value, MainCurrency()); }
    void ResetMainCurrency() const { SetMainCurrency(0); }

    void AddToCurrency(double value, const Ref<Currency>& currency) const;
    void RemoveFromCurrency(double value, const Ref<Currency>& currency) const;
    void SetCurrency(double value, const Ref<Currency>& currency) const;
    /// Listed or not.
    static void ResetCurrency(const Ref<Currency>& currency);

    void AddToCurrency(double value, int id) const { AddToCurrency(value, Find(id)); }
    void RemoveFromCurrency(double value, int id) const { RemoveFromCurrency(value, Find(id)); }
    void SetCurrency(double value, int id) const { SetCurrency(value, Find(id)); }
    void ResetCurrency(int id) const { ResetCurrency(Find(id)); }
    void ResetAllCurrencies() const;

private:
    void Initialize();
    Ref<Currency> Find(int id) const;
    bool Lists(const Ref<Currency>& currency) const;
};

}  // namespace Zelmor
