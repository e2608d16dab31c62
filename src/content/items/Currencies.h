#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Currency;

struct Currencies {
    Currencies();

    /// The main currency.
    Ref<Currency> coins;
};

/// The item manager, then the currency and skin managers, under a root that lasts for the run. Every item and pack must
/// have been authored by then, and whatever reads them is added after.
void AddItemManagers();

/// As if the save held this balance.
void StartWithCoins(int balance);

}  // namespace Zelmor
