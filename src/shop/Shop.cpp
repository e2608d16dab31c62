/*
 * Joins the catalogue, the skins and the currency to the shop's screen. Starting up takes two
 * steps: the screen is built once the items are ready, and the listeners are added after a delay.
 * From then on purchases, selections and currency changes arrive as events and redraw the part
 * they touch. The static questions walk the catalogue's pages afresh each time, so they keep no
 * state that could grow stale. Buying itself is left to whoever listens to OnPurchaseRequested.
 */
#include "shop/Shop.h"

#include "framework/ab_tests/ABTestHandler.h"
#include "framework/services/TXAnalytics.h"
#include "framework/utilities/SUtil.h"
#include "framework/utilities/TXRandom.h"
#include "items/ItemManager.h"
#include "items/currencies/CurrencyManager.h"
#include "items/payments/PaymentCurrency.h"
#include "items/skins/SkinManager.h"
#include "rewards/timed_events/TemporaryEventType.h"
#include "shop/ShopPurchaseHelper.h"
#include "shop/ShopView.h"
#include "shop/catalogue/Bundle.h"

namespace Zelmor {
namespace {

constexpr float kInitializationDelay = 1;

bool HasCatalogue() {
    return ShopData::instance && CategoryData::instance;
}

std::vector<Ref<SubCategorySkinData>> Pages() {
    if (!HasCatalogue()) return {};
    return CategoryData::instance->subCategories();
}

// Compares exact classes, so a page whose payment derives from the wanted class does not match.
bool IsPaidBy(const SubCategoryData& page, Shop::PaymentType type) {
    const Payment& payment = *page.payment;
    return !type || *type == typeid(payment);
}

SkinList AllSkins(Shop::PaymentType type = {}) {
    SkinList skins;
    for (const auto& page : Pages()) {
        if (IsPaidBy(*page, type)) skins.insert(skins.end(), page->skins.begin(), page->skins.end());
    }
    // Pages may have unfilled entries, and callers use each skin without checking it.
    std::erase_if(skins, std::logical_not());
    return skins;
}

// The blank is an empty reference at the front, so the list has at least one entry even without a
// catalogue.
SkinList BlankAndAllSkins() {
    SkinList skins = AllSkins();
    skins.emplace(skins.begin());
    return skins;
}

int CountOwned(const SkinList& skins) {
    return Count(AllWhere(skins, std::mem_fn(&Skin::IsCollected)));
}

}  // namespace

void Shop::StartStep() {
    if (!ABTestHandler::instance || ABTestHandler::instance->NO_SHOP) return;
    ItemManager::Instance->WhenInitialized(this, &Shop::Initialize);
}

void Shop::Initialize() {
    shopView->CreateVisualShop(ShopData::instance);
    currentlyUsedSkins = InitSelectedSkins();
    StartRoutine(DelayedInitialization());
}

Routine Shop::DelayedInitialization() {
    co_await Seconds(kInitializationDelay);
    UpdateShop();
    // Initialize may run again: the screen is then refreshed, but the listeners are not added
    // twice.
    if (isInitialized) co_return;
    currentlyUsedSkins = InitSelectedSkins();  // nobody was listening for a change of skin until now
    skinManager->OnSkinPurchasedSuccessfully.Add(this, &Shop::OnPurchaseSuccessful);
    skinManager->OnSkinSelected.Add(this, &Shop::OnSkinSelected);
    currencyManager->OnCurrencyChanged.Add(this, &Shop::UpdatePayment);
    shopPurchaseHelper->OnSkinAcquired.Add(this, &Shop::OnSkinAcquiredInvoker);

    Log::Info("ShopManager initialization finished successfully");
    // Set before the event, so that a listener asking IsInitialized gets true.
    isInitialized = true;
    onInitializeSuccess.Invoke();
    if (!shopView->IsVisible()) Hide();  // a quick player is in there already
    UpdateSkinPreview(SkinInUse());
}

Ref<Skin> Shop::SkinInUse(const Ref<CategoryData>& category) const {
    const auto entry = currentlyUsedSkins.find(category.Get());
    return entry == currentlyUsedSkins.end() ? nullptr : entry->second;
}

// Stops at the first worn skin, so the map gets one entry at most, under the category's address.
Shop::UsedSkins Shop::InitSelectedSkins() {
    for (const auto& page : Pages()) {
        if (page->id == 0) page->ForceResetId();
        if (const Ref<Skin> used = FirstWhere(page->skins, std::mem_fn(&Skin::IsUsed))) {
            return {{CategoryData::instance.Get(), used}};
        }
    }
    return {};
}

// A skin that is on no page leaves the entry as it was.
void Shop::UpdateSelectedSkins(const Ref<Skin>& skin) {
    if (GetSubCategoryDataSkin(skin)) currentlyUsedSkins[CategoryData::instance.Get()] = skin;
}

void Shop::UpdateShop() const {
    shopView->UpdateShopView(ShopData::instance);
}

void Shop::UpdatePayment() const {
    shopView->UpdatePayment();
}

void Shop::UpdateSkinPreview(const Ref<Skin>& skin) const {
    shopView->UpdateSkinPreview(skin);
}

void Shop::ShowCategory(const Ref<CategoryData>& category) const {
    shopView->ShowCategory(category ? category : CategoryData::instance);
}

void Shop::Hide() const {
    shopView->Hide();
}

void Shop::OnPurchaseSuccessful() const {
    UpdateShop();
    UpdatePayment();
}

void Shop::OnSkinSelected(const Ref<Skin>& skin) {
    UpdateShop();
    UpdateSelectedSkins(skin);
    UpdateSkinPreview(skin);
}

// The event goes out even without a page, with both values empty, so listeners must cope with
// that.
void Shop::RequestPurchase() {
    const Ref<SubCategoryData> page = GetCurrentSubCategoryData();
    OnPurchaseRequested.Invoke(page, page ? page->payment : nullptr);
}

Ref<SubCategoryData> Shop::GetCurrentSubCategoryData() const {
    const auto pages = Pages();
    const int index = shopView->GetCurrentSubCategoryIndex();
    // The screen's index can be past the end, as when there are no pages, and then the answer is
    // empty.
    return index < Count(pages) ? pages[index] : nullptr;
}

int Shop::SkinCollected() {
    // Without a catalogue the count is 1, not 0.
    return HasCatalogue() ? CountOwned(AllSkins()) : 1;
}

SkinList Shop::GetSkinsToUnlockInCategory(PaymentType type) {
    return AllWhere(AllSkins(type), std::not_fn(&Skin::IsCollected));
}

Ref<Skin> Shop::GetRandomSkinToUnlockForEvent(PaymentType type) {
    return ExtensionMethodsList::GetRandomValue(GetSkinsToUnlockInCategory(type));
}

// Only the first chest room page counts. Without one, both numbers are 0.
int Shop::ChestRoomSkinsUnlocked(int& available) {
    const auto page = FirstWhere(Pages(), [](const SubCategoryData& candidate) {
        return static_cast<bool>(candidate.payment.As<PaymentChestRoom>());
    });
    available = page ? Count(page->skins) : 0;
    return page ? CountOwned(page->skins) : 0;
}

Ref<Skin> Shop::GetSkin(const Ref<SubCategorySkinData>& page) {
    // A page from outside the current catalogue gives nothing, even if it has skins left.
    if (!page || std::ranges::count(Pages(), page) == 0) return nullptr;
    return ExtensionMethodsList::GetRandomValue(page->SkinsToUnlock());
}

Ref<SubCategorySkinData> Shop::GetSubCategoryDataSkin(const Ref<Skin>& skin) {
    return FirstWhere(Pages(), [&](const SubCategorySkinData& page) { return page.Contains(skin); });
}

int Shop::GetNextSubCategoryIndexWithCurrencyPurchasableElements() {
    const auto pages = Pages();
    for (int index = 0; index < Count(pages); ++index) {
        // A page sold for currency but fully owned is passed over. If page 0 is paid by video and
        // page 1 is owned, the answer is 2 when that page still has a skin for currency.
        if (IsPaidBy(*pages[index], typeid(PaymentCurrency)) && !pages[index]->SkinsToUnlock().empty()) return index;
    }
    return -1;
}

Ref<Skin> Shop::GetRandomSkin() {
    return ExtensionMethodsList::GetRandomValue(BlankAndAllSkins());
}

SkinList Shop::GetRandomSkins(int count) {
    if (!HasCatalogue()) return {};
    // The whole list comes back here, whatever the count, so callers must not rely on getting
    // exactly that many.
    if (SkinList prizes = GetSkinsToUnlockInCategory(typeid(PaymentChestRoom)); Count(prizes) > 2) return prizes;
    const SkinList all = BlankAndAllSkins();
    const int start = Random::Int(0, Count(all));
    SkinList drawn;
    // One random start and its followers, not separate draws. With a start of 4 and a count of 3
    // it asks for 4, 5 and 6, and leaves an index past the end to SUtil::Get.
    for (int index = 0; index < count; ++index) drawn.push_back(SUtil::Get(all, start + index));
    return drawn;
}

void Shop::OnLevelEnded(int /*level*/, bool /*win*/, int /*score*/) const {
    if (const Ref<Skin> skin = SkinInUse()) {
        TXAnalytics::TrackCustomEvent("Skin_Used", {{"name", skin->itemName}}, "custom");
    }
}

void Shop::OnTemporaryEventTriggered(TemporaryEventType type, bool /*isFirstShow*/) {
    SetSkinTestable(type == TemporaryEventType::FREE_SKIN);
}

void Shop::SetSkinTestable(bool enable) {
    // Keeps the skin already lent when asked again. If nothing was left to lend, freeSkin stays
    // empty and the next request tries once more.
    if (enable == static_cast<bool>(freeSkin)) return;
    freeSkin = enable ? GetRandomSkinToUnlockForEvent() : nullptr;
    UpdateShop();
}

void Shop::UnBuyEverySkins(bool areYouSure) const {
    if (areYouSure) ShopData::instance->DoOnAllItems([](const Ref<Item>& item) { UnBuyItem(item); });
    UpdateShop();
    UpdatePayment();
}

void Shop::UnBuyItem(const Ref<Item>& item) {
    const Ref<Skin> skin = item.As<Skin>();
    // Starter skins are kept, and skins not owned must stop here, or the price would drop for a
    // purchase that never happened.
    if (!skin || !skin->IsCollected() || skin->unlockAtStart) return;
    SkinManager::LoseSkin(skin);
    const auto page = GetSubCategoryDataSkin(skin);
    const auto price = page ? page->payment.As<PaymentCurrency>() : nullptr;
    // The price follows the number of purchases made on the page, so each skin taken back removes
    // one, down to 0.
    if (price && price->NumberOfPurchaseDone() > 0) price->SetNumberOfPurchaseDone(price->NumberOfPurchaseDone() - 1);
}

void Shop::UnBuyItem(Bundle& bundle) {
    bundle.currentAmount = 0;
}

}  // namespace Zelmor
