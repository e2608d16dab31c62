/*
 * Brings items and packs from the resource folder into memory and lays the saved records over
 * them. Items are restored first, then packs, whose events are also wired to the manager's own.
 * Only when both lists are in place is onInitializeSuccess raised.
 */
#include "items/ItemManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "framework/storage/BinaryPrefs.h"
#include "items/Catalogue.h"
#include "items/Forward.h"

namespace Zelmor {
namespace {

template <class T>
std::vector<Ref<T>> LoadAllOrWarn(std::string_view noun) {
    std::vector<Ref<T>> assets = Resources::LoadAll<T>(Catalogue::kFolder);
    if (assets.empty())
        Log::Warning("There is no {} in your game ! Please verify that everything is setup correctly", noun);
    return assets;
}

}  // namespace

void ItemManager::Initialize() {
    if (isInitialized || isInitializing) return;
    Instance = this;
    isInitializing = true;
    std::vector<Ref<Item>> loadedItems = LoadItems();
    // Packs are loaded only if there are items. The item list is still unpublished at this point,
    // so a pack's OnInitialized finds nothing through GetItem.
    if (!loadedItems.empty()) packs = LoadPack();
    items = std::move(loadedItems);
    // Set before the event, so a listener that calls WhenInitialized is served at once and does
    // not wait for an event that is already being raised.
    isInitialized = true;
    onInitializeSuccess.Invoke();
    isInitializing = false;
}

std::vector<Ref<Item>> ItemManager::LoadItems() {
    std::vector<Ref<Item>> loaded = LoadAllOrWarn<Item>("item");
    for (const Ref<Item>& item : loaded) {
        // An item without a saved record keeps the values of its asset.
        if (const auto* saved = BinaryPrefs::GetClass<SavedItem>(item->SaveKey())) item->LoadFrom(*saved);
    }
    return loaded;
}

std::vector<Ref<Pack>> ItemManager::LoadPack() {
    std::vector<Ref<Pack>> loaded = LoadAllOrWarn<Pack>("pack");
    for (const Ref<Pack>& pack : loaded) {
        if (const auto* saved = BinaryPrefs::GetClass<SavedPack>(pack->SaveKey())) pack->LoadFrom(*saved);
        // Connected after the restore, so nothing that LoadFrom raises is passed on.
        Forward(pack->onCollectSuccessful, this, OnPackCollectSuccessful);
        Forward(pack->onCollectFailed, this, OnPackCollectFailed);
        pack->OnInitialized();
    }
    return loaded;
}

}  // namespace Zelmor
