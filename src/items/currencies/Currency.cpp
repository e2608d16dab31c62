/*
 * Changes a currency's balance, tells the listeners and saves it. Add, Remove and SetValue pass
 * through SetBalance, which keeps the balance in range, and then CurrencyChanged, which raises the
 * event and stores the record. Restoring a save takes the same path.
 */
#include "items/currencies/Currency.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Scalar.h"
#include "framework/storage/BinaryPrefs.h"
#include "items/ItemServer.h"
#include "items/currencies/ExtensionMethodsDouble.h"

namespace Zelmor {
namespace {

double ZeroIfNaN(double value) {
    return std::isnan(value) ? 0 : value;
}

}  // namespace

std::string Currency::GetDisplayedValue() const {
    return ToShortString(balance);
}

void Currency::Add(double value, bool fireCallbacks) {
    if (value < 0) {
        Remove(-value);
        return;
    }
    // With a balance of 95 and a maximum of 100, adding 10.7 adds 10 and stops at 100.
    SetBalance(balance + std::trunc(ZeroIfNaN(value)));
    if (!fireCallbacks) return;
    OnCurrencyAdded.Invoke(this);
    CurrencyChanged();
}

void Currency::Remove(double value, bool fireCallbacks) {
    const double whole = std::trunc(value);
    // NaN compares as false, so it counts as not covered and ends in the failed event.
    const bool isCovered = IsAmountAvailable(whole);
    if (isCovered) SetBalance(balance - whole);
    if (!fireCallbacks) return;
    if (isCovered) {
        OnCurrencyRemovedSuccess.Invoke(this);
        CurrencyChanged();
    } else {
        OnCurrencyRemovedFailed.Invoke(this);
    }
}

void Currency::SetValue(double value) {
    SetBalance(value);
    CurrencyChanged();
}

void Currency::CurrencyChanged() {
    Guarded(typeid(Currency), [this] { OnCurrencyChanged.Invoke(this); });
    // The balance is read after the listeners have run, so a change that one of them makes is part
    // of this record.
    BinaryPrefs::SetClass(SaveKey(), SavedCurrency(id, balance));
}

void Currency::LoadFrom(const SavedItem& saved) {
    // Using SetValue clamps a saved amount to the present maximum, and also announces it and saves
    // it again.
    if (const auto* record = dynamic_cast<const SavedCurrency*>(&saved)) SetValue(record->value);
}

void Currency::Initialize(const ItemServer& record) {
    const auto* currency = dynamic_cast<const CurrencyServer*>(&record);
    if (!currency) return;
    Item::Initialize(record);
    enabled = currency->enabled;
    defaultAmount = currency->defaultAmount;
    // The balance is not touched here; a maximum below it takes effect when the balance is next
    // set.
    maxAmount = currency->maxAmount;
}

void Currency::Reset() {
    Item::Reset();
    balance = 0;
    defaultAmount = 0;
    maxAmount = std::numeric_limits<double>::max();
}

void Currency::SetBalance(double value) {
    // NaN has to go first, since it fails every ordered comparison and has no place in a range.
    balance = Clamp(ZeroIfNaN(value), 0, maxAmount);
}

}  // namespace Zelmor
