/*
 * Drives the shop by scripts and, between them, reads and changes its live objects, to check what
 * commands alone cannot show. The fixture launches and waits before a test body runs, so the
 * shop's objects are already there. Scripts move the clock; direct calls such as Destroy or Invoke
 * act at the moment the last wait has reached.
 */
#include "content/Authored.h"
#include "content/shop/Skins.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/World.h"
#include "framework/touch/ScrollRectSwipe.h"
#include "items/skins/SkinManager.h"
#include "publisher/Publisher.h"
#include "shop/Shop.h"
#include "shop/ShopView.h"
#include "shop/buttons/RVButton.h"
#include "shop/catalogue/ShopData.h"
#include "shop/cells/CategoryVisual.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

/// The parts of the real shop, on the start screen of level 3 with plenty of coins.
class ShopPartsTest : public JourneyTest {
protected:
    ShopPartsTest() {
        Launch("--level 3 --coins 5000");
        Do("until ready; wait 1.5");
    }

    static SkinList AllSkins() {
        const Skins& skins = Authored<Skins>();
        SkinList all = skins.forCoins;
        all.insert(all.end(), skins.forVideos.begin(), skins.forVideos.end());
        all.insert(all.end(), skins.forChests.begin(), skins.forChests.end());
        return all;
    }

    // Keeps the order of AllSkins: coins, videos, chests. Being a list, it also shows a second
    // skin that was left on.
    static SkinList Worn() { return AllWhere(AllSkins(), std::mem_fn(&Skin::IsUsed)); }
};

TEST_F(ShopPartsTest, WhenALentSkinIsTakenBackTheFirstOwnedOneIsPutOnAlone) {
    const Skins& skins = Authored<Skins>();
    SkinManager::CollectSkin(skins.forCoins[4]);
    SkinManager::CollectSkin(skins.forVideos[2]);
    SkinManager::CollectSkin(skins.forVideos[6]);
    const Ref<Shop> shop = Shop::Instance();
    shop->SetSkinTestable(true);
    const Ref<Skin> lent = shop->FreeSkin();
    ASSERT_TRUE(lent);
    Do("tap Shop; wait 1");
    EXPECT_THAT(Worn(), ElementsAre(lent)) << "opening the shop puts the lent skin on";

    shop->SetSkinTestable(false);
    const SkinList& page = Shop::GetSubCategoryDataSkin(lent)->skins;
    // The page is the one that holds the lent skin. If nothing on it is collected, the starter is
    // expected instead.
    const Ref<Skin> firstOwned = FirstWhere(page, std::mem_fn(&Skin::IsCollected));
    EXPECT_THAT(Worn(), ElementsAre(firstOwned ? firstOwned : skins.starter));
    EXPECT_EQ(State()["skin"], Worn().front()->itemName);
}

TEST_F(ShopPartsTest, AFailedHighlightStillHandsTheSkinOverAndGivesInputBack) {
    // Has to stand before the purchase: it takes the error that would otherwise fail the test, and
    // its destructor demands that the error came.
    ExpectedLog failure("ShopPurchaseHelper");
    Do("tap Shop; wait 1; tap Buy; wait 1");
    World::FindFirst<CategoryVisual>()->Owner().SetActive(false);  // no page to highlight on
    Do("wait 3");
    // One skin joins the starter for 5000 - 4800 = 200 coins, so the failure neither loses the
    // skin nor charges twice.
    EXPECT_EQ(Shop::SkinCollected(), 2);
    EXPECT_EQ(State()["coins"], 4800);
    const Ref<ShopView> view = ShopView::Instance();
    EXPECT_TRUE(view->m_Group->interactable);
    EXPECT_TRUE(view->scrollRect->m_Interactable);
}

TEST_F(ShopPartsTest, TheBonusButtonHearsOfEachLoadedVideoOnce) {
    const Ref<RVButton> bonus = ShopView::Instance()->rvButton;
    std::vector<bool> seen;
    Publisher::RewardedVideoLoaded().Add([&](bool) {
        if (bonus) seen.push_back(bonus->buttonPicker->interactable);
    });
    bonus->UpdateValue(ShopData::instance->RVBonusCurrency, 150);  // as a new build of the screen would
    // Turned off so that the listener above can tell the order: the old subscription would run
    // before it and show true, the new one runs after it.
    bonus->buttonPicker->interactable = false;
    Publisher::RewardedVideoLoaded().Invoke(true);
    EXPECT_THAT(seen, ElementsAre(false)) << "its first subscription is gone, and the new one comes after";
    EXPECT_TRUE(bonus->buttonPicker->interactable);

    Destroy(bonus->Owner());
    Do("wait 0.1");
    Publisher::RewardedVideoLoaded().Invoke(true);
}

TEST_F(ShopPartsTest, ADestroyedPreviewEndsItsGrowth) {
    Do("tap Shop; wait 0.05");
    const Ref<SceneObject> placeholder = ShopView::Instance()->previewPlaceholder3D;
    ASSERT_EQ(placeholder->ChildCount(), 1);
    // Taken away so soon after the tap that it should still be growing; the waits then give a
    // leftover step time to log an error.
    Destroy(placeholder->Child(0));
    Do("wait 1; tap Close; wait 1");  // and no error is logged
}

}  // namespace
}  // namespace Zelmor
