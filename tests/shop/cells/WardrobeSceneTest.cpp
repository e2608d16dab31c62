/*
 * Taps through the wardrobe scene in one long journey and checks the results against the skin
 * manager, the model on the stand and the driver's state. The steps build on each other: unlocking
 * gives another skin to wear, and the added coins cover the price.
 */
#include "engine/scene/World.h"
#include "items/skins/SkinManager.h"
#include "shop/cells/SkinSetter.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using WardrobeSceneTest = JourneyTest;

int Collected() {
    return static_cast<int>(std::ranges::count_if(SkinManager::Instance()->GetSkins(), &Skin::IsCollected));
}

std::string InUse() {
    const auto& skins = SkinManager::Instance()->GetSkins();
    const auto used = std::ranges::find_if(skins, &Skin::IsUsed);
    return used == skins.end() ? "" : (*used)->itemName;
}

// The stand holds one model, of the skin in use.
std::string ModelOnStand() {
    const SceneObject& stand = World::FindFirst<SkinSetter>()->Owner();
    EXPECT_EQ(stand.ChildCount(), 1);
    // An empty stand gives an empty name, so a failed count does not go on to Child(0).
    return stand.ChildCount() == 1 ? stand.Child(0)->name : "";
}

TEST_F(WardrobeSceneTest, TheStandFollowsTheSkinInUseAndTheButtonsGiveSkinsAndCoinsAndTakeAPrice) {
    Launch("--scene wardrobe");
    Do("wait 8");
    const std::string starter = InUse();
    EXPECT_EQ(ModelOnStand(), starter + " Model");
    EXPECT_EQ(Collected(), 1);

    Do("tap Unlock all; tap Wear next; wait 0.5");
    EXPECT_EQ(Collected(), Count(SkinManager::Instance()->GetSkins()));
    EXPECT_NE(InUse(), starter);
    EXPECT_EQ(ModelOnStand(), InUse() + " Model");

    const double coins = State()["coins"];
    Do("tap 100 coins; wait 0.5");
    EXPECT_EQ(State()["coins"], coins + 100);
    Do("tap 50; wait 0.5");  // the price, which then doubles
    // Counted from the amount before both taps: 100 gained less 50 paid leaves 50 more, and the
    // next price on show is 2 * 50 = 100.
    EXPECT_EQ(State()["coins"], coins + 50);
    EXPECT_THAT(Texts(), testing::Contains("100"));
    Do("tap Lock all; wait 0.5");
    EXPECT_EQ(Collected(), 1);
}

}  // namespace
}  // namespace Zelmor
