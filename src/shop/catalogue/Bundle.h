#pragma once

#include "items/packs/Pack.h"

namespace Zelmor {

class Payment;

/// A pack that is bought, so many times at most.
class Bundle : public Pack {
public:
    Ref<Payment> payment;
    int currentAmount = 0;  // purchases made
    int maxAmount = 1;

    int AmountAvailable() const { return maxAmount - currentAmount; }
    bool HasAmountLeft() const { return AmountAvailable() > 0; }

    void LoadFrom(const SavedPack& saved) override;
    void Reset() override;

protected:
    bool OnCollect() override;
};

}  // namespace Zelmor
