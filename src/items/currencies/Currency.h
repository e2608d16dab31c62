#pragma once

#include <limits>

#include "engine/core/Event.h"
#include "items/Item.h"

namespace Zelmor {

class Currency;
using CurrencyEvent = Event<Ref<Currency>>;

/// An item that is held as an amount, from 0 to `maxAmount`. Adding and removing drop the fraction first. Without
/// callbacks they raise nothing and save nothing.
class Currency : public Item {
public:
    bool enabled = true;
    /// The balance with which the first session starts.
    double defaultAmount = 0;
    double maxAmount = std::numeric_limits<double>::max();

    CurrencyEvent OnCurrencyAdded;
    CurrencyEvent OnCurrencyRemovedSuccess;
    CurrencyEvent OnCurrencyRemovedFailed;
    /// After `OnCurrencyAdded` and `OnCurrencyRemovedSuccess`, and when the balance is set.
    CurrencyEvent OnCurrencyChanged;

    double currentAmount() const { return balance; }
    bool IsAmountAvailable(double amount) const { return amount <= balance; }
    std::string GetDisplayedValue() const;

    /// A negative value is a removal, always with callbacks.
    void Add(double value, bool fireCallbacks = true);
    /// Takes nothing unless the balance covers it.
    void Remove(double value, bool fireCallbacks = true);
    void SetValue(double value);
    void ResetValue() { SetValue(0); }
    /// Announces the balance and saves it.
    void CurrencyChanged();

    void Collect(int amount) override { Add(amount); }
    void LoadFrom(const SavedItem& saved) override;
    void Initialize(const ItemServer& record) override;
    void Reset() override;

private:
    void SetBalance(double value);

    double balance = 0;
};

}  // namespace Zelmor
