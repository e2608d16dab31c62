#include "items/currencies/PendingCredit.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/components/StaticRoutine.h"
#include "framework/storage/BinaryPrefs.h"
#include "items/currencies/Currency.h"

namespace Zelmor {
namespace {

void PayAll();

struct Ledger {
    Ledger() {
        BinaryPrefs::Saving().Add(&PayAll);
        Scenes::Unloaded().Add([](int) { PayAll(); });
    }

    std::vector<PendingCredit> credits;
};

PerRun<Ledger> ledger;

/// A payment may promise a further credit, which is paid too.
void PayAll() {
    while (!ledger->credits.empty()) {
        for (const PendingCredit& credit : std::exchange(ledger->credits, {})) credit.PayNow();
    }
}

Routine PayAfter(float delay, PendingCredit credit) {
    co_await RealSeconds(delay);
    credit.PayNow();
}

}  // namespace

PendingCredit PendingCredit::After(float delay, const Ref<Currency>& currency, double amount) {
    return After(delay, Bind(currency, &Currency::Add, amount, true));
}

PendingCredit PendingCredit::After(float delay, Action pay) {
    PendingCredit credit;
    credit.pay = std::make_shared<Action>(std::move(pay));
    ledger->credits.push_back(credit);
    StaticRoutine::DoRoutine(PayAfter(delay, credit));
    return credit;
}

void PendingCredit::PayNow() const {
    if (IsPending()) Guarded(typeid(PendingCredit), std::exchange(*pay, nullptr));
}

}  // namespace Zelmor
