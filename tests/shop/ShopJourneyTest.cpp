/*
 * Plays the shop through its buttons in the running game and checks coins, skins and analytics
 * after purchases, refusals, focus losses, crashes and restarts. Open starts the game, commands
 * tap through the shop, and the state read back shows what was paid and what is worn. Calling Open
 * without options afterwards carries on from the save, which is how the tests see what was kept.
 * Analytics hands out events only once, so a call also marks the point from which the next one
 * counts.
 */
#include "content/Authored.h"
#include "content/shop/Skins.h"
#include "engine/scene/World.h"
#include "items/skins/SkinManager.h"
#include "shop/Shop.h"
#include "shop/buttons/ShopButton.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The shop of the real game, on the start screen of level 3, where its button shows.
class ShopJourneyTest : public JourneyTest {
protected:
    /// The shop is ready a second after the items are loaded.
    void Open(const std::string& options = "") {
        // Without options no level is named and the saved game goes on; with options the start is
        // fixed to level 3.
        Launch(options.empty() ? "" : "--level 3 " + options);
        Do("until ready; wait 1.5");
    }

    int Coins() { return State()["coins"]; }
    std::string Worn() { return State()["skin"]; }
    // Includes the skin worn from the start, so the first purchase makes it 2.
    static int Owned() { return Shop::SkinCollected(); }

    // Gives an empty text when the button is not on the screen.
    std::string TextOf(const std::string& button) {
        const Json state = State();
        for (const Json& each : state["buttons"]) {
            if (each["name"] == button) return each["text"];
        }
        return "";
    }

    /// The names of the analytics events since the last call, without those of the race and of the upgrade buttons
    /// that the start screen offers beside the shop.
    std::vector<std::string> Analytics() {
        shopEvents = Events("analytics");
        // Events without a type fall back to an empty one, so they are kept and do not make the
        // lookup fail.
        std::erase_if(shopEvents, [](const Json& event) {
            return event["name"].get<std::string>().starts_with("game_") ||
                   event["props"].value("rv_type", "").starts_with("Incremental");
        });
        std::vector<std::string> names;
        for (const Json& event : shopEvents) names.push_back(event["name"]);
        return names;
    }

    std::vector<Json> shopEvents;  // of the last `Analytics`
};

// The seven seconds cover the highlight of the new skin, which ends by putting it on.
constexpr const char* kBuyForCoins = "tap Shop; wait 1; tap Buy; wait 7";
// A drag to the left at constant height turns from the coin page to the next one.
constexpr const char* kToVideoPage = "drag 0.8 0.4 0.2 0.4 0.3; wait 1";
constexpr const char* kBuyForVideo = "tap VideoSkin; wait 10";

TEST_F(ShopJourneyTest, WhatIsBoughtForCoinsAndForAVideoIsWornAndKeptAcrossARestart) {
    Open("--coins 177");
    EXPECT_THAT(Analytics(), Contains("meta_rvm_close")) << "the shop's first hiding, at its start";
    // The win lifts 177 to 201, one coin above the first price of 200, so that a single coin is
    // left after the purchase.
    Do("race tidy; advance");
    ASSERT_EQ(Coins(), 201) << "the first level pays 24 coins";
    // Drops what the race reported, so that the list checked below begins with the shop.
    Analytics();

    Do(kBuyForCoins);
    const std::string forCoins = Worn();
    EXPECT_NE(forCoins, "Rookie");
    EXPECT_EQ(Coins(), 1);
    EXPECT_THAT(Buttons(), Not(Contains("Buy"))) << "the next price is 300";
    Do(kToVideoPage);
    Do(kBuyForVideo);
    const std::string forVideo = Worn();
    EXPECT_NE(forVideo, forCoins);
    Do("tap Close; wait 1");

    EXPECT_THAT(Analytics(),
                ElementsAre("Module_Open", "rv_trigger", "rv_trigger", "meta_rvm_open", "meta_item_collected",
                            "Transaction", "meta_item_collected", "Skin_Unlocked", "RV_Watched", "Transaction",
                            "meta_item_collected", "Skin_Unlocked", "meta_rvm_close"));
    // The events keep the order of the names checked above, so an index into that list finds the
    // matching details.
    const auto props = [this](int index) { return shopEvents.at(index)["props"]; };
    EXPECT_EQ(props(0), Json({{"game_count", 2}, {"module_Type", "Shop"}}));
    EXPECT_EQ(props(1)["rv_type"], "ShopRVButton");
    EXPECT_EQ(props(2)["rv_type"], "ShopRVOnlyButton");
    // The id is not known beforehand. It is taken from the opening, and the item and the closing
    // must carry the same one.
    const Json openId = props(3)["module_open_id"];
    EXPECT_EQ(
        props(3),
        Json({{"module_name", "Shop"}, {"module_open_id", openId}, {"module_open_count", 1}, {"source", "ShopView"}}));
    // Spending is reported as a collected item with a negative quantity.
    EXPECT_EQ(props(4), Json({{"item_name", "Coins"},
                              {"item_id", 1},
                              {"pack_id", 0},
                              {"item_quantity", -200},
                              {"module_name", "Shop"},
                              {"module_open_id", openId}}));
    EXPECT_EQ(props(5), Json({{"game_count", 2}, {"type", "Skin"}, {"source", "CurrencyShop"}, {"balance", "1"}}));
    EXPECT_EQ(props(6)["item_name"], forCoins);
    EXPECT_EQ(props(6)["item_quantity"], 1);
    EXPECT_EQ(props(7), Json({{"name", forCoins}}));
    EXPECT_EQ(props(8), Json({{"source", "RVSkin"}}));
    EXPECT_EQ(props(9), Json({{"game_count", 2}, {"type", "Skin"}, {"source", "RVShop"}, {"balance", "2"}}));
    EXPECT_EQ(props(11), Json({{"name", forVideo}}));
    EXPECT_EQ(props(12), Json({{"module_name", "Shop"}, {"module_open_id", openId}}));

    Do("race tidy");
    EXPECT_EQ(Worn(), forVideo);
    Do("advance");
    // Taken after the level's pay has arrived, as this is the sum that the restart must bring
    // back.
    const int balance = Coins();

    Quit();
    Open();
    EXPECT_EQ(Worn(), forVideo);
    EXPECT_EQ(Coins(), balance);
    // The starting skin, the one for coins and the one for a video.
    EXPECT_EQ(Owned(), 3);
    Do("tap Shop; wait 1");
    EXPECT_THAT(Texts(), Contains("SPECIAL")) << "it opens at the skin in use";
    Do("tap CoinsTab; wait 1");
    EXPECT_THAT(Texts(), Contains("300")) << "the raised price";
}

TEST_F(ShopJourneyTest, TooFewCoinsBuyNothingAndTheBadgeSaysSo) {
    // One coin below the price and exactly the price: the badge and the button must change at the
    // same point.
    for (const int coins : {199, 200}) {
        Open(fmt::format("--coins {}", coins));
        const bool canBuy = coins >= 200;
        EXPECT_EQ(World::FindFirst<ShopButton>()->Notification->IsActiveSelf(), canBuy) << coins;
        Do("tap Shop; wait 1");
        EXPECT_EQ(std::ranges::count(Buttons(), "Buy"), canBuy ? 1 : 0) << coins;
    }
    {
        // The inner block limits the stretch in which the refusal's log line is expected.
        ExpectedLog refused("can't buy item");
        Open("--coins 199");
        Do("tap Shop; wait 1");
        Shop::Instance()->RequestPurchase();  // as the button would, were it not locked
        Do("wait 7");
    }
    EXPECT_EQ(Coins(), 199);
    EXPECT_EQ(Owned(), 1);
    EXPECT_THAT(Analytics(), Not(Contains("Transaction")));
}

TEST_F(ShopJourneyTest, ASkinPaidForInMidHighlightIsHandedOverAtAFocusLoss) {
    Open("--coins 1000");
    // The focus goes one second into the highlight, when the skin is paid for but not yet put on.
    Do("tap Shop; wait 1; tap Buy; wait 1; focus 0");
    EXPECT_THAT(Analytics(), Contains("Skin_Unlocked"));
    Do("focus 1; wait 7");
    // The first call has emptied the record, so a second report after the return would show up
    // here.
    EXPECT_THAT(Analytics(), Not(Contains("Skin_Unlocked"))) << "it was reported at the focus loss";
    EXPECT_NE(Worn(), "Rookie") << "the highlight still ends by putting it on";
    EXPECT_THAT(Buttons(), Contains("Close")) << "and gives input back";
}

TEST_F(ShopJourneyTest, ACrashAfterAFocusLossInMidHighlightLeavesTheSkinOwnedAndPaidOnce) {
    Open("--coins 1000");
    Do("tap Shop; wait 1; tap Buy; wait 1; focus 0; kill");
    Open();
    // One price of 200 is gone from 1000, and the next price has already risen to 300.
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(Owned(), 2);
    Do("tap Shop; wait 1");
    EXPECT_EQ(TextOf("Buy"), "UNLOCK RANDOM 300");
}

TEST_F(ShopJourneyTest, TheVideoBonusIsPaidOnceEvenIfTheGameIsLeftBeforeItArrives) {
    struct Road {
        const char* videos;
        const char* afterTheVideo;
        int balance;
    };
    // The bonus is 150 coins. Half a second after the video they are still on their way, after two
    // seconds they are there, and a focus loss brings them at once without a second payment later.
    // A skipped video brings none.
    for (const Road& road : {Road{"watch", "wait 0.5", 1000}, Road{"watch", "wait 2", 1150},
                             Road{"watch", "focus 0; focus 1; wait 3", 1150}, Road{"skip", "wait 3", 1000}}) {
        Open(fmt::format("--coins 1000 --videos {}", road.videos));
        Analytics();
        Do("tap Shop; wait 1; tap VideoCoins; wait 3.5");
        Do(road.afterTheVideo);
        EXPECT_EQ(Coins(), road.balance) << road.afterTheVideo;
        const int watched = road.videos == std::string("watch") ? 1 : 0;
        const std::vector<std::string> events = Analytics();
        EXPECT_EQ(std::ranges::count(events, "meta_rv_watched"), watched) << road.videos;
        // The item is reported even on the road where the balance still stands at 1000, so the
        // report comes before the coins arrive.
        EXPECT_EQ(std::ranges::count(events, "meta_item_collected"), watched) << road.videos;
    }
    Open("--coins 1000");
    // Nothing runs after the kill, so the bonus has to be saved during the focus loss.
    Do("tap Shop; wait 1; tap VideoCoins; wait 3.5; focus 0; kill");
    Open();
    EXPECT_EQ(Coins(), 1150);
}

TEST_F(ShopJourneyTest, APageThatHasSoldItsLastSkinSaysSoAndOffersNoPurchase) {
    struct Page {
        const char* tab;
        const char* buy;
        // Names the page's skins as a member, to be looked up in the category data that is live
        // after Open.
        Ref<SubCategorySkinData> CategoryData::*skins;
    };
    for (const Page& page : {Page{"CoinsTab", "Buy", &CategoryData::CurrencySubCat_},
                             Page{"VideoTab", "VideoSkin", &CategoryData::RVSubCat_}}) {
        SCOPED_TRACE(page.tab);
        Open("--coins 1000");
        const SkinList forSale = std::invoke(page.skins, *CategoryData::instance)->SkinsForSale();
        // At least two are needed, so that the page starts with something to collect and still has
        // one left.
        ASSERT_GT(forSale.size(), 1);
        // Collects all but the first directly, without paying. The random purchase then has a
        // single candidate, which makes its result certain.
        std::for_each(forSale.begin() + 1, forSale.end(), &SkinManager::CollectSkin);
        Do(fmt::format("tap Shop; wait 1; tap {}; wait 1", page.tab));
        EXPECT_THAT(Texts(), Not(Contains("SOLD OUT"))) << "one is left";
        Do(fmt::format("tap {}; wait 10", page.buy));
        EXPECT_TRUE(forSale.front()->IsCollected());
        EXPECT_THAT(Buttons(), Not(Contains(page.buy)));
        EXPECT_THAT(Texts(), Contains("SOLD OUT"));
        const int balance = Coins();

        // The restart shows that the page works out its sold-out state from the saved skins and
        // that the reload costs no coins.
        Open();
        Do(fmt::format("tap Shop; wait 1; tap {}; wait 1", page.tab));
        EXPECT_THAT(Buttons(), Not(Contains(page.buy)));
        EXPECT_THAT(Texts(), Contains("SOLD OUT"));
        EXPECT_EQ(Coins(), balance);
    }
}

TEST_F(ShopJourneyTest, WithoutAShopTheGamePlaysOn) {
    Open("--flag NO_SHOP=1");
    EXPECT_THAT(Buttons(), Not(Contains("Shop")));
    Do("race tidy; advance");
    EXPECT_EQ(State()["level"], 4);
    EXPECT_THAT(Buttons(), Not(Contains("Shop")));
    // The shop object still exists but was not set up, so the questions asked of it must give
    // empty answers: false, -1 and no skin.
    EXPECT_FALSE(Shop::Instance()->IsInitialized());
    EXPECT_FALSE(Shop::HasSkinToUnlock());
    EXPECT_EQ(Shop::GetNextSubCategoryIndexWithCurrencyPurchasableElements(), -1);
    EXPECT_FALSE(Shop::GetRandomSkin());
    Shop::Instance()->RequestPurchase();  // with no page, nothing happens
    EXPECT_THAT(Analytics(), Not(Contains("Transaction")));
}

}  // namespace
}  // namespace Zelmor
