/*
 * Gathers the enabled skins from the item manager once, passes their events on, and collects those
 * that are unlocked at the start. `Initialize` is reached either from `StartStep` or from the
 * first lookup made once the items are loaded, whichever comes first.
 */
#include "items/skins/SkinManager.h"

#include "items/Forward.h"
#include "items/ItemManager.h"

namespace Zelmor {

void SkinManager::CollectSkin(const Ref<Skin>& skin) {
    if (skin) skin->Collect();
}

void SkinManager::LoseSkin(const Ref<Skin>& skin) {
    if (!skin || !skin->IsCollected()) return;
    // Marking a skin as not collected raises no event, and taking it off does nothing more if it
    // was not worn.
    skin->SetIsCollected(false);
    skin->SetIsUsed(false);
}

void SkinManager::StartStep() {
    ItemManager::Instance->WhenInitialized(this, &SkinManager::Initialize);
}

void SkinManager::Wear(Skin& skin) const {
    for (const Ref<Skin>& other : skins) {
        // The others come off first, so when the selected event goes out this is the only skin in
        // the list marked as used.
        if (other != &skin) other->SetIsUsed(false);
    }
    skin.SetIsUsed(true);
}

void SkinManager::LoseAllSkins(bool areYouSure) const {
    if (areYouSure) DoOnAllSkins(&LoseSkin);
}

void SkinManager::DoOnAllSkins(const std::function<void(const Ref<Skin>&)>& action) const {
    for (const Ref<Skin>& skin : skins) action(skin);
}

void SkinManager::Initialize() {
    // A second run would list each skin twice and forward its events twice. The flag is set before
    // the work, so a listener that looks up a skin during an unlock does not start it again.
    if (std::exchange(isInitialized, true)) return;
    for (const Ref<Item>& item : ItemManager::Instance->GetItems()) {
        const Ref<Skin> skin = item.As<Skin>();
        if (skin && skin->enabled) skins.push_back(skin);
    }
    // A separate loop, so the list is complete before an unlock can reach any listener.
    for (const Ref<Skin>& skin : skins) {
        Forward(skin->onSkinPurchasedSuccessfully, this, OnSkinPurchasedSuccessfully);
        Forward(skin->onSkinSelected, this, OnSkinSelected);
        if (skin->unlockAtStart && !skin->IsCollected()) {
            // Comes after the forwarding, so the manager's own listeners hear of this unlock.
            CollectSkin(skin);
            Log::Info("SkinManager Initialized 3");
        }
    }
    if (const Ref<Skin> used = FirstWhere(skins, std::mem_fn(&Skin::IsUsed))) currentSkin = used;
}

const std::vector<Ref<Skin>>& SkinManager::LoadedSkins() {
    if (ItemManager::Instance && ItemManager::Instance->IsInitialized()) Initialize();
    return skins;
}

}  // namespace Zelmor
