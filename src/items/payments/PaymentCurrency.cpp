/*
 * Works out a price that rises with the number of purchases, charges it, and keeps that number in
 * the file store under the payment's id. The count is held within bounds both when it is set and
 * when it is loaded.
 */
#include "items/payments/PaymentCurrency.h"

#include "engine/scene/Resources.h"
#include "framework/storage/BinaryPrefs.h"
#include "items/AssetSearch.h"
#include "items/Catalogue.h"
#include "items/ItemServer.h"
#include "items/currencies/CurrencyManager.h"

namespace Zelmor {
namespace {

/// Keeps a damaged count from making a price negative, or overflowing at the next purchase.
constexpr int kMostPurchases = std::numeric_limits<int>::max() - 1;

}  // namespace

float PaymentCurrency::GetPrice(int purchaseNumber) const {
    // The step is added, not compounded: a cost of 100 and a multiplier of 1.5 give 100, 150, 200
    // for purchase numbers 0, 1, 2.
    return ((costMultiplier - 1) * static_cast<float>(purchaseNumber) + 1) * static_cast<float>(cost);
}

bool PaymentCurrency::IsPaymentAvailable() const {
    // Without the cut, a price that came out a hair above 150 would turn away a balance of exactly
    // 150. A payment with no currency is never available.
    return currency && currency->IsAmountAvailable(std::trunc(Price()));
}

void PaymentCurrency::Purchase() {
    // Charged before the count goes up, because `Price` reads the count; the other way round the
    // player would pay the next price.
    currency->Remove(Price());
    SetNumberOfPurchaseDone(numberOfPurchaseDone + 1);
}

void PaymentCurrency::SetNumberOfPurchaseDone(int count) {
    numberOfPurchaseDone = Clamp(count, 0, kMostPurchases);
    SaveValues();
}

void PaymentCurrency::SaveValues() const {
    BinaryPrefs::SetClass(id, SavedPaymentCurrency(id, numberOfPurchaseDone));
}

void PaymentCurrency::LoadFrom(const SavedPayment& saved) {
    if (const auto* record = dynamic_cast<const SavedPaymentCurrency*>(&saved)) {
        // Set directly rather than through the setter, which would write the record straight back
        // to the store.
        numberOfPurchaseDone = Clamp(record->numberOfPurchaseDone, 0, kMostPurchases);
    }
}

void PaymentCurrency::Initialize(const PaymentServer& record) {
    Payment::Initialize(record);
    const auto* server = dynamic_cast<const PaymentCurrencyServer*>(&record);
    if (!server) return;
    currency = FirstWithId(Resources::LoadAll<Currency>(Catalogue::kFolder), server->currencyId);
    cost = server->cost;
    costMultiplier = server->costMultiplier;
    lockedOnNotPurchasable = server->lockedOnNotPurchasable;
}

void PaymentCurrency::Reset() {
    Initialize(PaymentCurrencyServer());
    Payment::Reset();
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    // Comes after `Initialize`, which has just looked up the blank record's currency. With no
    // manager present the currency is left null.
    currency = manager ? manager->MainCurrency() : nullptr;
    numberOfPurchaseDone = 0;
}

}  // namespace Zelmor
