#include "shop/catalogue/RewardSubcategories.h"

#include "engine/scene/Resources.h"
#include "items/Catalogue.h"
#include "items/ItemManager.h"
#include "shop/Shop.h"

namespace Zelmor {

void RewardSubcategories::UpdateContent() {
    const Ref<Shop> shop = Shop::Instance();
    if (!shop) return;
    shop->onInitializeSuccess.Remove(this, &RewardSubcategories::UpdateContent);
    if (!shop->IsInitialized()) {
        shop->onInitializeSuccess.Add(this, &RewardSubcategories::UpdateContent);
        return;
    }
    if (const Ref<Skin> offered = SkinOnOffer(); offered && !offered->IsCollected()) {
        Watch(*offered);
        return;
    }

    contents.clear();
    if (const Ref<Skin> skin = DrawSkin()) {
        Watch(*skin);
        image = skin->icon;
        color = skin->color;
        packName = skin->itemName;
        contents = {{skin->id, 1}};
    } else if (fallbackRewardForced) {
        fallbackRewardId = fallbackRewardForced->id;
        image = fallbackRewardForced->image;
        color = fallbackRewardForced->color;
        packName = fallbackRewardForced->packName;
        contents = fallbackRewardForced->contents;
    }
}

void RewardSubcategories::ForceResetId() {
    ForceResetid();
    packName = name;
}

Ref<Skin> RewardSubcategories::SkinOnOffer() const {
    return contents.empty() ? nullptr : ItemManager::Instance->GetItem(contents.front().id).As<Skin>();
}

Ref<Skin> RewardSubcategories::DrawSkin() const {
    for (const auto& page : Resources::LoadAll<SubCategorySkinData>(Catalogue::kFolder)) {
        if (std::ranges::count(subCategoriesSkin, page->id) == 0) continue;
        if (Ref<Skin> skin = Shop::GetSkin(page)) return skin;
    }
    return nullptr;
}

void RewardSubcategories::Watch(Skin& skin) {
    skin.onSkinPurchasedSuccessfully.RemoveAll(this);
    skin.onSkinPurchasedSuccessfully.Add(this, &RewardSubcategories::OnSkinCollected);
}

void RewardSubcategories::OnSkinCollected(const Ref<Skin>& skin) {
    skin->onSkinPurchasedSuccessfully.RemoveAll(this);
    UpdateContent();
}

}  // namespace Zelmor
