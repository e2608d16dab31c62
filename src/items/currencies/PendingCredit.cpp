/*
 * Keeps a ledger of credits still to be paid, each a handle on a shared `Owed`. A credit can be
 * paid by its holder, by a timer, or by `PayAll` when the store saves or a scene unloads.
 * Whichever comes first takes the debt off before it pays, so the others find nothing left.
 */
#include "items/currencies/PendingCredit.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/components/StaticRoutine.h"
#include "framework/storage/BinaryPrefs.h"
#include "items/currencies/Currency.h"

namespace Zelmor {
namespace {

// Declared ahead because the ledger's constructor subscribes it, while its body needs the ledger.
void PayAll();

struct Ledger {
    Ledger() {
        BinaryPrefs::Saving().Add(&PayAll);
        Scenes::Unloaded().Add([](int) { PayAll(); });
    }

    // Keeps a credit alive after its handle is dropped. One paid by other means stays listed until
    // the next `PayAll`, where `PayNow` passes over it.
    std::vector<PendingCredit> credits;
};

PerRun<Ledger> ledger;

/// A payment may promise a further credit, which is paid too.
void PayAll() {
    while (!ledger->credits.empty()) {
        // The list is emptied before the first payment, so a credit added during one goes into the
        // new list, not the one being walked, and the outer loop picks it up.
        for (const PendingCredit& credit : std::exchange(ledger->credits, {})) credit.PayNow();
    }
}

// The credit is taken by value, so the routine owns a handle that outlasts the caller's during the
// wait.
Routine PayAfter(float delay, PendingCredit credit) {
    co_await RealSeconds(delay);
    credit.PayNow();
}

}  // namespace

PendingCredit PendingCredit::After(float delay, const Ref<Currency>& currency, double amount) {
    PendingCredit credit = Held(currency, amount);
    credit.PayIn(delay);
    return credit;
}

PendingCredit PendingCredit::After(float delay, Action pay) {
    PendingCredit credit = Held(std::move(pay));
    credit.PayIn(delay);
    return credit;
}

PendingCredit PendingCredit::Held(const Ref<Currency>& currency, double amount) {
    PendingCredit credit;
    credit.owed = std::make_shared<Owed>(Owed{.currency = currency, .amount = amount});
    ledger->credits.push_back(credit);
    return credit;
}

PendingCredit PendingCredit::Held(Action pay) {
    PendingCredit credit;
    credit.owed = std::make_shared<Owed>(Owed{.pay = std::move(pay)});
    ledger->credits.push_back(credit);
    return credit;
}

double PendingCredit::PayPart(double part) const {
    // A credit made from an action has an amount of 0 and no currency, so it turns back here.
    if (!owed || owed->amount <= 0 || part <= 0) return 0;
    const double paid = std::min(part, owed->amount);
    // Deducted before the currency is told: if adding the coins leads to a save, the nested
    // `PayAll` must not pay them again. With 10 owed, a part of 4 leaves 6.
    owed->amount -= paid;
    Guarded(typeid(PendingCredit), [currency = owed->currency, paid] { currency->Add(paid, true); });
    return paid;
}

void PendingCredit::Raise(double more) const {
    if (!owed || !owed->currency || more <= 0) return;
    // A credit paid by its timer may still be listed, and is then listed twice. That does no harm,
    // as the first entry pays everything and the second finds nothing pending.
    if (!IsPending()) ledger->credits.push_back(*this);  // the ledger let it go when it was paid
    owed->amount += more;
}

void PendingCredit::PayNow() const {
    if (!IsPending()) return;
    PayPart(owed->amount);
    // The action is taken out before it runs, so a `PayAll` set off by it cannot run it again.
    if (owed->pay) Guarded(typeid(PendingCredit), std::exchange(owed->pay, nullptr));
}

void PendingCredit::PayIn(float delay) const {
    // Calling this twice starts two timers; the earlier one pays and the later one does nothing.
    if (IsPending()) StaticRoutine::DoRoutine(PayAfter(delay, *this));
}

}  // namespace Zelmor
