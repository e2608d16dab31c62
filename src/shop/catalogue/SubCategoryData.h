#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/values/GlobalValues.h"
#include "items/payments/Payment.h"
#include "items/skins/Skin.h"

namespace Zelmor {

class Bundle;
class SubCategoryVisual;

using ItemAction = std::function<void(const Ref<Item>&)>;
using SkinList = std::vector<Ref<Skin>>;

/// A page of the shop.
class SubCategoryData : public Asset {
public:
    int id = 0;
    /// A key of the translations.
    std::string title;
    /// How everything on the page is paid for.
    Ref<Payment> payment;
    /// Its grid; at 0 the whole shop's holds.
    int line = 0;
    int column = 0;
    Ref<SubCategoryVisual> pageTemplate;

    Ref<SubCategoryVisual> AddSubCategory(const Ref<SceneObject>& parent);
    /// Restores the payment from the file store.
    void LoadPayment() const;
    virtual void DoOnAllItems(const ItemAction& action) const = 0;
    /// Nothing on the page can be bought any more.
    virtual bool IsSoldOut() const = 0;

    /// For authoring: makes it a blank page with a new id.
    virtual void Reset();
    void ForceResetId();
};

class SubCategorySkinData : public SubCategoryData {
public:
    Ref<GlobalBool> activateSubClass;
    /// In the order in which they are shown.
    SkinList skins;
    /// The resource folder that `LoadSkins` fills the page from.
    std::string folderPath;

    bool isActive() const { return activateSubClass && activateSubClass->value; }
    bool Contains(const Ref<Skin>& skin) const;
    /// Those that are not owned, disabled ones too.
    SkinList SkinsToUnlock() const;
    /// Those that a purchase may hand out: enabled and not owned.
    SkinList SkinsForSale() const;

    void DoOnAllItems(const ItemAction& action) const override;
    bool IsSoldOut() const override { return SkinsForSale().empty(); }
    void Reset() override;
    void LoadSkins();
};

class CurrencySubCat : public SubCategorySkinData {};
class RVSubCat : public SubCategorySkinData {};
class ChestRoomSubCat : public SubCategorySkinData {};

class SubCategoryBundleData : public SubCategoryData {
public:
    std::vector<Ref<Bundle>> bundles;

    /// Those with some left.
    std::vector<Ref<Bundle>> BundlesForSale() const;

    void DoOnAllItems(const ItemAction& action) const override;
    bool IsSoldOut() const override { return BundlesForSale().empty(); }
    void Reset() override;
};

}  // namespace Zelmor
