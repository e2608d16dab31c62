/*
 * Builds the shop's data in one constructor: the settings and colours from tuning/shop.json, three
 * payments, and three pages that each join a payment to a list of skins and a flag for whether the
 * page is offered. Currencies, skins, shared flags and templates come from other authored sets
 * through Authored. The payments are made before the pages, because CreatePage stores the payment
 * it is given.
 */
#include "content/shop/ShopCatalogue.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/framework/SharedValues.h"
#include "content/items/Currencies.h"
#include "content/shop/ShopPages.h"
#include "content/shop/Skins.h"
#include "engine/storage/DataFile.h"
#include "items/currencies/Currency.h"

namespace Zelmor {
namespace {

// The title is also the last part of the asset's name: "CLASSIC" is created as Data/Shop/CLASSIC,
// so two pages need different titles.
template <class Page>
Ref<Page> CreatePage(int id, const std::string& title, const Ref<Payment>& payment, const SkinList& skins,
                     const Ref<GlobalBool>& isOffered) {
    const Ref<Page> page = Resources::Create<Page>("Data/Shop/" + title);
    page->id = id;
    page->title = title;
    page->payment = payment;
    page->skins = skins;
    page->activateSubClass = isOffered;
    page->pageTemplate = Authored<ShopPages>().page;
    return page;
}

// Some keys differ from the fields they fill: "pages" colours the category's background and "cell"
// the slots.
Ref<CategoryColorsData> ReadColors(const DataNode& node) {
    const auto colors = Resources::Create<CategoryColorsData>("Data/Shop/Colors");
    colors->backgroundColor = node["background"].Color();
    colors->bannerBackgroundColor = node["banner"].Color();
    colors->categoryBackgroundColor = node["pages"].Color();
    colors->topBarColor = node["topBar"].Color();
    colors->slotBackgroundColor = node["cell"].Color();
    return colors;
}

}  // namespace

ShopCatalogue::ShopCatalogue() {
    const DataNode file = DataFile::Load("tuning/shop.json");
    const Ref<Currency> coins = Authored<Currencies>().coins;
    Create(shopClosed, "Channels/Shop/closed");

    ShopData& shop = Create(settings, "Settings/ShopData");
    shop.skinVisualTemplate = Authored<ShopPages>().cell;
    shop.line = file["lines"].Int();
    shop.column = file["columns"].Int();
    shop.RVBonusCurrency = coins;
    shop.ABTestRVBonusValue = file["videoBonus"].Double();

    // Create fills the Ref and gives back the new object, so the id can be set in the same
    // statement.
    Create(coinPayment, "Data/Payments/Coins").id = "5b1c7e0a-3f64-4d29-9a57-c0e1d8b2f601";
    coinPayment->currency = coins;
    coinPayment->costMultiplier = file["priceGrowth"].Float();
    // Kept as a local because the video page below is handed it, while the other two payments are
    // members that code outside can reach.
    Ref<PaymentRV> videoPayment;
    Create(videoPayment, "Data/Payments/Video").id = "5b1c7e0a-3f64-4d29-9a57-c0e1d8b2f602";
    Create(chestRoomPayment, "Data/Payments/Chest Room").id = "5b1c7e0a-3f64-4d29-9a57-c0e1d8b2f603";

    const auto& skins = Authored<Skins>();
    const auto& values = Authored<SharedValues>();
    CategoryData& pages = Create(category, "Settings/Skins");
    pages.colorsData = ReadColors(file["colors"]);
    pages.categoryTemplate = Authored<ShopPages>().category;
    pages.CurrencySubCat_ =
        CreatePage<CurrencySubCat>(1, "CLASSIC", coinPayment, skins.forCoins, values.coinSkinsOffered);
    pages.RVSubCat_ = CreatePage<RVSubCat>(2, "SPECIAL", videoPayment, skins.forVideos, values.videoSkinsOffered);
    pages.ChestRoomSubCat_ =
        CreatePage<ChestRoomSubCat>(3, "EPIC", chestRoomPayment, skins.forChests, values.chestRoomSkinsOffered);
}

}  // namespace Zelmor
