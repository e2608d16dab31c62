#include "shop/catalogue/Bundle.h"

#include "framework/storage/SavedRecords.h"
#include "items/payments/PaymentCurrency.h"

namespace Zelmor {

void Bundle::LoadFrom(const SavedPack& saved) {
    if (const auto* record = dynamic_cast<const SavedBundle*>(&saved)) currentAmount = record->currentAmount;
}

void Bundle::Reset() {
    Pack::Reset();
    payment = nullptr;
    currentAmount = 0;
    maxAmount = 1;
}

bool Bundle::OnCollect() {
    if (!payment || !payment->IsAvailable() || !HasAmountLeft()) {
        Log::Warning("Couldn't buy the pack {}", name);
        return false;
    }
    if (const auto price = payment.As<PaymentCurrency>()) price->Purchase();
    GiveContents();
    ++currentAmount;
    return true;
}

}  // namespace Zelmor
