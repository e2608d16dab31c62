#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "framework/components/SingletonBehaviour.h"

namespace Zelmor {

struct PaymentServer;
struct SavedPayment;

/// How something in the shop is obtained. Unless a kind says otherwise, it is always available and has nothing to save.
class Payment : public Asset {
public:
    /// A GUID, and the payment's key in the file store. Players' saves depend on it: never change one.
    std::string id;

    bool IsAvailable() const { return IsPaymentAvailable(); }
    virtual bool IsPaymentAvailable() const { return true; }

    virtual void LoadFrom(const SavedPayment& /*saved*/) {}
    virtual void Initialize(const PaymentServer& record);
    /// For authoring: makes it a blank payment with a new id.
    virtual void Reset();

protected:
    Payment() = default;
};

/// Won in the chest room.
class PaymentChestRoom : public Payment {
public:
    std::string message;
    double requirement = 0;

    void Initialize(const PaymentServer& record) override;
    void Reset() override;
};

/// Not to be had yet.
class PaymentComingSoon : public Payment {
public:
    std::string message;

    void Initialize(const PaymentServer& record) override;
    void Reset() override;
};

/// Had for watching a video.
class PaymentRV : public Payment {
public:
    void Purchase();
    /// A watched video buys from the shop's current page.
    void OnRVDone(bool complete) const;
};

class PaymentPurchaseDelegateManager : public SingletonBehaviour<PaymentPurchaseDelegateManager> {};

}  // namespace Zelmor
