#pragma once

#include <map>
#include <optional>
#include <typeindex>

#include "engine/core/Event.h"
#include "framework/components/SingletonBehaviour.h"
#include "shop/catalogue/ShopData.h"

namespace Zelmor {

class CurrencyManager;
class ShopPurchaseHelper;
class ShopView;
class SkinManager;
enum class TemporaryEventType;

/// What a purchase waits for once its skin is handed over. Each listener sets it, so the last one's counts.
using RewardAnimation = std::optional<Routine>;
using RewardAnimationEvent = Event<RewardAnimation&>;

/// The skin shop: it keeps its screen in step with the skins and the coins, and knows what is left to unlock. It lasts
/// for the run. Without a shop (`NO_SHOP`) it is never initialised.
class Shop : public SingletonBehaviour<Shop> {
public:
    using ItemPaymentEvent = Event<Ref<SubCategoryData>, Ref<Payment>>;
    using UsedSkins = std::map<const CategoryData*, Ref<Skin>>;
    /// The exact class of a page's payment, as `typeid(PaymentRV)`. Without one, every page counts.
    using PaymentType = std::optional<std::type_index>;

    Ref<ShopView> shopView;
    Ref<SkinManager> skinManager;
    Ref<CurrencyManager> currencyManager;
    Ref<ShopPurchaseHelper> shopPurchaseHelper;
    UsedSkins currentlyUsedSkins;

    Event<> onInitializeSuccess;
    ItemPaymentEvent OnPurchaseRequested;
    RewardAnimationEvent OnSkinAcquired;

    void OnCreated() override { Owner().KeepAcrossLoads(); }
    void StartStep() override;
    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    /// Empty when no skin of the category is worn.
    Ref<Skin> SkinInUse(const Ref<CategoryData>& category = CategoryData::instance) const;
    static UsedSkins InitSelectedSkins();
    void UpdateSelectedSkins(const Ref<Skin>& skin);

    void UpdateShop() const;
    void UpdatePayment() const;
    void UpdateSkinPreview(const Ref<Skin>& skin) const;
    void ShowCategory(const Ref<CategoryData>& category) const;
    void Show() const { ShowCategory(CategoryData::instance); }
    void Hide() const;

    /// Asks the purchase flow to buy from the current page.
    void RequestPurchase();
    /// Empty when the shop has no page.
    Ref<SubCategoryData> GetCurrentSubCategoryData() const;

    /// These answer from the catalogue, whether or not the shop is initialised.
    static int SkinCollected();
    static SkinList GetSkinsToUnlockInCategory(PaymentType type = {});
    static bool HasSkinToUnlock(PaymentType type = {}) { return !GetSkinsToUnlockInCategory(type).empty(); }
    static Ref<Skin> GetRandomSkinToUnlockForEvent(PaymentType type = {});
    /// How many of the chest room's skins are owned, and how many there are.
    static int ChestRoomSkinsUnlocked(int& available);
    /// A random one of the page's that is not owned.
    static Ref<Skin> GetSkin(const Ref<SubCategorySkinData>& page);
    static Ref<SubCategorySkinData> GetSubCategoryDataSkin(const Ref<Skin>& skin);
    /// The first page that still sells something for coins, or -1.
    static int GetNextSubCategoryIndexWithCurrencyPurchasableElements();
    /// These two draw from all the skins and one blank. While more than two of the chest room's are left to unlock, the
    /// second answers with just those.
    static Ref<Skin> GetRandomSkin();
    static SkinList GetRandomSkins(int count);

    void OnLevelEnded(int level, bool win, int score) const;
    void OnTemporaryEventTriggered(TemporaryEventType type, bool isFirstShow);
    /// Lends the player a random skin that is not owned, or takes it back.
    void SetSkinTestable(bool enable);
    Ref<Skin> FreeSkin() const { return freeSkin; }
    /// Owned, or lent.
    bool CanWear(const Skin& skin) const { return skin.IsCollected() || freeSkin == &skin; }

    /// For developers: takes back all but the starter skins, and lowers the prices again.
    void UnBuyEverySkins(bool areYouSure) const;
    static void UnBuyItem(const Ref<Item>& item);
    static void UnBuyItem(Bundle& bundle);

private:
    Routine DelayedInitialization();
    void OnPurchaseSuccessful() const;
    void OnSkinSelected(const Ref<Skin>& skin);
    void OnSkinAcquiredInvoker(RewardAnimation& animation) { OnSkinAcquired.Invoke(animation); }

    Ref<Skin> freeSkin;
    bool isInitialized = false;
};

}  // namespace Zelmor
