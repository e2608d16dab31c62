#pragma once

#include "engine/core/Event.h"
#include "framework/components/SingletonBehaviour.h"

namespace Zelmor {

/// The skin shop.
class Shop : public SingletonBehaviour<Shop> {
public:
    Event<> OnPurchaseRequested;

    /// Asks the purchase flow to buy from the current page.
    void RequestPurchase() { OnPurchaseRequested.Invoke(); }
};

}  // namespace Zelmor
