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
    /// With no delay: for coins that arrive one by one, which the holder pays with `PayPart` as they do, and whatever
    /// is left with `PayNow`.
    static PendingCredit Held(const Ref<Currency>& currency, double amount);
    static PendingCredit Held(Action pay);

    bool IsPending() const { return owed && (owed->pay || owed->amount > 0); }
    /// Pays `part` of the amount still owed, or all of it if that is less; gives what it paid.
    double PayPart(double part) const;
    /// A held credit owes `more` on top, even when it was paid already, and it is paid in the same ways.
    void Raise(double more) const;
    void PayNow() const;
    /// Pays in `delay` real seconds, unless it is paid sooner.
    void PayIn(float delay) const;

private:
    struct Owed {
        Ref<Currency> currency;
        double amount = 0;
        Action pay;  // a payment with more to it, in place of the above; emptied when made
    };

    std::shared_ptr<Owed> owed;  // shared by the copies of one credit
};

}  // namespace Zelmor
