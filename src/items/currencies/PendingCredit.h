#pragma once

#include <memory>

#include "engine/core/Bind.h"

namespace Zelmor {

class Currency;

/// Coins that the player has earned but sees arrive a little later. They are paid exactly once: when the delay is over,
/// or sooner if the scene is about to change or the file store to be written (so on a reload, a focus loss or a quit).
/// Dropping the handle changes nothing, and an empty one is harmless.
class PendingCredit {
public:
    PendingCredit() = default;

    /// The delay is in real seconds.
    static PendingCredit After(float delay, const Ref<Currency>& currency, double amount);
    /// For a payment with more to it. `pay` may run when its scene is gone, so it must not be bound to a component.
    static PendingCredit After(float delay, Action pay);

    bool IsPending() const { return pay && *pay; }
    void PayNow() const;

private:
    std::shared_ptr<Action> pay;  // emptied by the payment
};

}  // namespace Zelmor
