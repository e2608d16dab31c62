/*
 * These are the pages of the shop's catalogue: each holds its items, tells what can still be
 * bought, and builds its on-screen page from a template. The lists of what is left are worked out
 * anew on each call, so the sold-out checks that rest on them follow ownership and stock without
 * being told.
 */
#include "shop/catalogue/SubCategoryData.h"

#include "engine/scene/Resources.h"
#include "framework/storage/BinaryPrefs.h"
#include "items/Catalogue.h"
#include "items/ItemManager.h"
#include "shop/catalogue/Bundle.h"
#include "shop/cells/SubCategoryVisual.h"

namespace Zelmor {

Ref<SubCategoryVisual> SubCategoryData::AddSubCategory(const Ref<SceneObject>& parent) {
    Ref<SubCategoryVisual> page = Instantiate(pageTemplate, {.parent = parent});
    page->Initialize(*this, *parent);
    return page;
}

// Without a saved payment, the one set on the page stays as it is. The method is const, yet it
// writes into the payment object that the page refers to.
void SubCategoryData::LoadPayment() const {
    if (const auto* saved = BinaryPrefs::GetClass<SavedPayment>(payment->id)) payment->LoadFrom(*saved);
}

void SubCategoryData::Reset() {
    ForceResetId();
    title = name;
    pageTemplate = nullptr;
    line = column = 0;
}

void SubCategoryData::ForceResetId() {
    id = Catalogue::NewId();
}

bool SubCategorySkinData::Contains(const Ref<Skin>& skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

SkinList SubCategorySkinData::SkinsToUnlock() const {
    return AllWhere(skins, std::not_fn(&Skin::IsCollected));
}

// With skins A owned, B disabled and C neither, `SkinsToUnlock` gives B and C, and this gives C.
// Once C is owned the page is sold out, though B is still locked.
SkinList SubCategorySkinData::SkinsForSale() const {
    return AllWhere(SkinsToUnlock(), std::mem_fn(&Skin::enabled));
}

void SubCategorySkinData::DoOnAllItems(const ItemAction& action) const {
    for (const Ref<Skin>& skin : skins) {
        if (skin) action(skin);
    }
}

// `folderPath` is kept, so `LoadSkins` can fill the page again.
void SubCategorySkinData::Reset() {
    SubCategoryData::Reset();
    skins.clear();
}

void SubCategorySkinData::LoadSkins() {
    skins = Resources::LoadAll<Skin>(folderPath);
}

std::vector<Ref<Bundle>> SubCategoryBundleData::BundlesForSale() const {
    return AllWhere(bundles, std::mem_fn(&Bundle::HasAmountLeft));
}

// An item that two bundles contain gets the action twice; an id without an item is passed over.
void SubCategoryBundleData::DoOnAllItems(const ItemAction& action) const {
    for (const Ref<Bundle>& bundle : bundles) {
        if (!bundle) continue;
        for (const PackContent& content : bundle->contents) {
            if (const Ref<Item> item = ItemManager::Instance->GetItem(content.id)) action(item);
        }
    }
}

void SubCategoryBundleData::Reset() {
    SubCategoryData::Reset();
    bundles.clear();
}

}  // namespace Zelmor
