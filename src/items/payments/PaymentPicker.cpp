/*
 * Shows a payment's price, currency icon and tint on a button, and locks the button when the
 * balance falls short. `PaymentButton` runs its own payment through the same display, at the start
 * and again after each press.
 */
#include "items/payments/PaymentPicker.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/Unicode.h"
#include "framework/services/TXLocalizationManager.h"
#include "items/currencies/Currency.h"
#include "items/currencies/ExtensionMethodsDouble.h"
#include "items/payments/PaymentCurrency.h"

namespace Zelmor {

void PaymentPicker::Display(const Ref<PaymentCurrency>& shown) {
    if (shown) Owner().name = "MarrowbyPackages.Tech.Items.PaymentCurrency";
    DisplayPayment(shown);
}

void PaymentPicker::DisplayPayment(const Ref<PaymentCurrency>& shown) {
    if (!shown) return;
    if (paymentValue) {
        // The first price decides: with a cost of 0 the price stays 0 however many purchases are
        // made.
        paymentValue->SetText(shown->cost == 0 ? ToUpperCase(TXLocalizationManager::Translate("FREE"))
                                               : ToShortString(shown->Price()));
    }
    if (!shown->currency) return;
    if (paymentIcon) {
        paymentIcon->sprite = shown->currency->icon;
        paymentIcon->color = shown->currency->color;
    }
    // A payment that does not ask for locking leaves the button's state untouched.
    if (buttonPicker && shown->lockedOnNotPurchasable) buttonPicker->interactable = shown->IsAvailable();
}

void PaymentButton::Display() {
    if (payment) Display(payment);
}

void PaymentButton::Purchase() {
    if (payment && payment->IsAvailable()) payment->Purchase();
    // Refreshed even if nothing was bought, as the price, the balance or both may have moved since
    // the last display.
    Display();
}

}  // namespace Zelmor
