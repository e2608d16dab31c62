#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "items/AssetSearch.h"
#include "items/Item.h"
#include "items/packs/Pack.h"

namespace Zelmor {

/// Loads every item and pack as it is created, restores what was saved of them, and finds them for the rest of the run.
/// Until then every search comes back empty.
class ItemManager : public Component {
public:
    static inline Ref<ItemManager> Instance;

    /// Raised once, with every saved balance and skin in place.
    Event<> onInitializeSuccess;
    /// Every pack's own events, passed on.
    Pack::PackEvent OnPackCollectSuccessful;
    Pack::PackEvent OnPackCollectFailed;

    void OnCreated() override { Initialize(); }
    /// Does nothing the second time.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    /// Calls the method now if the items are loaded, or else as soon as they are.
    template <class Owner, class Method>
    void WhenInitialized(Owner* owner, Method method) {
        if (isInitialized) {
            (owner->*method)();
        } else {
            onInitializeSuccess.Add(owner, method);
        }
    }

    const std::vector<Ref<Item>>& GetItems() const { return items; }
    std::vector<Ref<Item>> GetItems(const Predicate<Item>& passes) const { return AllWhere(items, passes); }
    Ref<Item> GetItem(const Predicate<Item>& passes) const { return FirstWhere(items, passes); }
    Ref<Item> GetItem(int id) const { return FirstWithId(items, id); }

    const std::vector<Ref<Pack>>& GetPacks() const { return packs; }
    std::vector<Ref<Pack>> GetPacks(const Predicate<Pack>& passes) const { return AllWhere(packs, passes); }
    Ref<Pack> GetPack(const Predicate<Pack>& passes) const { return FirstWhere(packs, passes); }
    Ref<Pack> GetPack(int id) const { return FirstWithId(packs, id); }

private:
    std::vector<Ref<Item>> LoadItems();
    std::vector<Ref<Pack>> LoadPack();

    std::vector<Ref<Item>> items;
    std::vector<Ref<Pack>> packs;
    bool isInitializing = false;
    bool isInitialized = false;
};

}  // namespace Zelmor
