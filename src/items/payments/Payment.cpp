/*
 * Fills the simpler payments from server records and makes the purchase that follows a rewarded
 * video. Each kind lets the base take the id, then casts the record to read its own fields. A
 * reset runs a blank record through the same path.
 */
#include "items/payments/Payment.h"

#include "items/Catalogue.h"
#include "items/ItemServer.h"
#include "publisher/Publisher.h"
#include "shop/Shop.h"

namespace Zelmor {

void Payment::Initialize(const PaymentServer& record) {
    id = record.id;
}

void Payment::Reset() {
    id = Catalogue::NewGuid();
}

void PaymentChestRoom::Initialize(const PaymentServer& record) {
    Payment::Initialize(record);
    // A record of another kind gives null here: the id has changed by then, but the message and
    // requirement stay.
    if (const auto* server = dynamic_cast<const PaymentChestRoomServer*>(&record)) {
        message = server->message;
        requirement = server->requirement;
    }
}

void PaymentChestRoom::Reset() {
    Initialize(PaymentChestRoomServer());
    // Must come last, since `Initialize` has just overwritten the id with the blank record's.
    Payment::Reset();
}

void PaymentComingSoon::Initialize(const PaymentServer& record) {
    Payment::Initialize(record);
    if (const auto* server = dynamic_cast<const PaymentComingSoonServer*>(&record)) message = server->message;
}

void PaymentComingSoon::Reset() {
    Initialize(PaymentComingSoonServer());
    Payment::Reset();
}

void PaymentRV::Purchase() {
    Publisher::ShowRewardedVideo(Bind(this, &PaymentRV::OnRVDone), "ShopPaymentRV");
}

void PaymentRV::OnRVDone(bool complete) const {
    // An unfinished video requests nothing.
    if (complete) Shop::Instance()->RequestPurchase();
}

}  // namespace Zelmor
