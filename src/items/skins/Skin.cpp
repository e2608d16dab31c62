/*
 * Keeps a skin's two flags, owned and worn, and writes both to the file store as one record
 * whenever a setter changes them. `Collect` goes through the setter, so it raises the event and
 * saves, while loading fills the flags silently.
 */
#include "items/skins/Skin.h"

#include "framework/services/TXAnalytics.h"
#include "framework/storage/BinaryPrefs.h"
#include "items/Catalogue.h"
#include "items/ItemServer.h"
#include "race/GameManager.h"

namespace Zelmor {

void Skin::SetIsCollected(bool collected) {
    isCollected = collected;
    // Listeners already see the skin as collected, but the store is written only after they have
    // run.
    if (collected) onSkinPurchasedSuccessfully.Invoke(this);
    Save();
}

void Skin::SetIsUsed(bool used) {
    // The exchange stores the new value and gives the old one. Putting on a skin that is already
    // worn therefore raises no event and saves nothing.
    if (std::exchange(isUsed, used) == used) return;
    if (used) {
        if (GameManager::instance) GameManager::instance->UpdatePlayerSkin(this, false);
        onSkinSelected.Invoke(this);
    }
    Save();
}

void Skin::Save() const {
    BinaryPrefs::SetClass(SaveKey(), SavedSkin(id, isCollected, isUsed));
}

void Skin::Collect(int /*amount*/) {
    // Has to read the flag before the next line sets it, or no unlock would ever be reported.
    if (!isCollected) TXAnalytics::TrackCustomEvent("Skin_Unlocked", {{"name", itemName}}, "custom");
    SetIsCollected(true);
}

void Skin::LoadFrom(const SavedItem& saved) {
    const auto* record = dynamic_cast<const SavedSkin*>(&saved);
    if (!record) return;
    isCollected = record->isCollected;
    isUsed = record->isUsed;
}

void Skin::Initialize(const ItemServer& record) {
    const auto* server = dynamic_cast<const SkinServer*>(&record);
    // Tested before the base is called, so a record of another kind changes nothing at all.
    if (!server) return;
    Item::Initialize(record);
    enabled = server->enabled;
    unlockAtStart = server->unlockAtStart;
    price = server->price;
}

void Skin::Reset() {
    if (!skin) return;
    id = Catalogue::NewId();
    itemName = _name;
    // Only the opacity is restored; the rest of the tint stays, as do the collected and used
    // flags.
    color.a = 1;
    enabled = true;
    unlockAtStart = false;
    price = 0;
}

}  // namespace Zelmor
