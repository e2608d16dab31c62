#pragma once

#include "items/payments/Payment.h"

namespace Zelmor {

class Currency;

/// A price in a currency, which grows by the same step with each purchase.
class PaymentCurrency : public Payment {
public:
    Ref<Currency> currency;
    /// The first price, and what the second is to the first.
    double cost = 0;
    float costMultiplier = 1;
    bool lockedOnNotPurchasable = true;

    /// In single precision, so it may be a hair off a whole number. Its whole part is what is charged.
    float GetPrice(int purchaseNumber) const;
    double Price() const { return GetPrice(numberOfPurchaseDone); }
    /// The balance covers what would be charged.
    bool IsPaymentAvailable() const override;
    /// Charges the price and counts the purchase, even one that could not be paid: test `IsAvailable` first.
    void Purchase();

    int NumberOfPurchaseDone() const { return numberOfPurchaseDone; }
    void SetNumberOfPurchaseDone(int count);
    void SaveValues() const;

    void LoadFrom(const SavedPayment& saved) override;
    void Initialize(const PaymentServer& record) override;
    void Reset() override;

private:
    int numberOfPurchaseDone = 0;
};

}  // namespace Zelmor
