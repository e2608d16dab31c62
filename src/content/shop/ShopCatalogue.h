#pragma once

#include "framework/events/TXGameEvent.h"
#include "items/payments/PaymentCurrency.h"
#include "shop/catalogue/ShopData.h"

namespace Zelmor {

/// The shop's settings, and its three pages with their skins and payments.
struct ShopCatalogue {
    ShopCatalogue();

    Ref<ShopData> settings;
    Ref<CategoryData> category;
    /// The A/B handler sets the first price and the chest room's message.
    Ref<PaymentCurrency> coinPayment;
    Ref<PaymentChestRoom> chestRoomPayment;
    Ref<TXGameEvent> shopClosed;
};

}  // namespace Zelmor
