#pragma once

#include <map>
#include <string>

#include "framework/ab_tests/TXABTests.h"

namespace Zelmor {

/// The A/B flags and the handler's switches as in assets/tuning/flags.json, but for what this run's options change.
/// An option that names neither is a `StartupError`.
struct Flags {
    Flags();

    Ref<TXABTests> registry;
    Ref<GlobalBool> contreSwitch;
    /// "NO_SHOP", "DAILY_GIFT", "USE_SOUNDS", "RV_START", "WHEEL_OF_FORTUNE" and "HIDE_SHOP_ICON".
    std::map<std::string, bool> switches;
};

}  // namespace Zelmor
