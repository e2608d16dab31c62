#pragma once

#include "engine/scene/Component.h"
#include "items/currencies/Currency.h"

namespace Zelmor {

/// Bound to a button, it gives an amount of a currency.
class Picker : public Component {
public:
    Ref<Currency> currency;
    double value = 0;

    void Pick() const { currency->Add(value); }
};

}  // namespace Zelmor
