#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class Button;
class Image;
class PaymentCurrency;
class Text;

/// A button that shows a price. Any of its three parts may be missing.
class PaymentPicker : public Component {
public:
    Ref<Text> paymentValue;
    Ref<Image> paymentIcon;
    Ref<Button> buttonPicker;

    /// Also names its object after the kind of payment.
    virtual void Display(const Ref<PaymentCurrency>& shown);
    virtual void DisplayPayment(const Ref<PaymentCurrency>& shown);
};

/// A picker with a payment of its own, which it can make.
class PaymentButton : public PaymentPicker {
public:
    Ref<PaymentCurrency> payment;

    using PaymentPicker::Display;

    void StartStep() override { Display(); }
    void Display();
    /// Buys nothing when the balance falls short.
    void Purchase();
};

}  // namespace Zelmor
