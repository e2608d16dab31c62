#include <memory>

#include "engine/scene/Scenes.h"
#include "engine/storage/StoredSettings.h"
#include "items/ItemManager.h"
#include "items/skins/Skin.h"
#include "items/skins/SkinManager.h"
#include "rewards/chest_room/ChestRoomKeysManager.h"
#include "rewards/modules/RVWrapper.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

/// What the chests of one visit held.
struct Prizes {
    int chests = 0;
    int videos = 0;
    int coins = 0;
    std::vector<int> skinIds;  // in the order won
};

class ChestRoomJourneyTest : public JourneyTest {
protected:
    static int Keys() { return ChestRoomKeysManager::CurrentKeys(); }
    int Coins() { return State()["coins"]; }
    bool Offers(const std::string& button) { return std::ranges::count(Buttons(), button) > 0; }

    void PlayLevels(int count) {
        for (int level = 0; level < count; ++level) Do("race tidy; advance");
    }

    /// Opens every chest as a player would, and watches a video whenever the keys run out.
    Prizes OpenEveryChest() {
        Prizes prizes;
        Events("analytics");
        for (int tap = 0; tap < 30 && Offers("Chest"); ++tap) {
            if (Offers("Video")) {
                Do("tap Video; wait 4");
                ++prizes.videos;
                continue;
            }
            Do("tap Chest; wait 1.5");
            if (Offers("Claim")) Do("tap Claim; wait 0.5");
        }
        for (const Json& event : Events("analytics", "meta_item_collected")) {
            ++prizes.chests;
            const Json& item = event["props"];
            if (ItemManager::Instance->GetItem(item["item_id"]).As<Skin>()) {
                prizes.skinIds.push_back(item["item_id"]);
            } else {
                prizes.coins += item["item_quantity"].get<int>();
            }
        }
        return prizes;
    }
};

TEST_F(ChestRoomJourneyTest, ThreeKeysOverARestartOpenTheRoomAndEveryChestIsKeptOnTheWayToTheNextLevel) {
    Launch();
    Do("until ready");
    PlayLevels(3);
    EXPECT_EQ(Keys(), 1) << "the key of level 2";

    Launch();
    Do("until ready");
    EXPECT_EQ(Keys(), 1);
    PlayLevels(2);
    EXPECT_EQ(Keys(), 2);

    const auto loads = std::make_shared<int>(0);  // the listener outlives this run
    Scenes::Loaded().Add([loads](int) { ++*loads; });
    Do("race tidy; wait 2; tap NoThanks; wait 4");
    ASSERT_THAT(Buttons(), Contains("Chest")) << "the third key opens the chest room";
    EXPECT_EQ(Keys(), 0);
    const int level = State()["level"];
    const int coinsBefore = Coins();

    const Prizes prizes = OpenEveryChest();
    EXPECT_EQ(prizes.chests, 9);
    EXPECT_EQ(prizes.videos, 2);
    EXPECT_THAT(Buttons(), Not(Contains("Video")));
    Do("tap Continue; until ready; wait 5");

    EXPECT_EQ(*loads, 1);
    EXPECT_EQ(State()["level"], level);
    EXPECT_EQ(Coins(), coinsBefore + prizes.coins);

    Launch();
    Do("until ready");
    EXPECT_EQ(State()["level"], level);
    EXPECT_EQ(Coins(), coinsBefore + prizes.coins);
    for (const int skinId : prizes.skinIds)
        EXPECT_TRUE(ItemManager::Instance->GetItem(skinId).As<Skin>()->IsCollected());
    if (!prizes.skinIds.empty()) {
        EXPECT_EQ(SkinManager::Instance()->currentSkin->id, prizes.skinIds.back());
    }
}

TEST_F(ChestRoomJourneyTest, WithoutVideosTheRoomStillLeadsToTheNextLevel) {
    for (const char* videos : {"none", "skip"}) {
        SCOPED_TRACE(videos);
        Launch(fmt::format("--videos {}", videos));
        Do("until ready");
        StoredSettings::SetInt("Marrowby_Total_Collected_Key", 3);
        const int level = State()["level"];

        Do("race tidy; advance");
        EXPECT_EQ(State()["level"], level + 1);
        EXPECT_EQ(Keys(), 0) << "the room was opened";
    }
}

TEST_F(ChestRoomJourneyTest, KeysThatFindNoRoomAreKeptAndTheNextLevelStillLoads) {
    Launch();
    Do("until ready");
    StoredSettings::SetInt("Marrowby_Total_Collected_Key", 3);
    RVWrapper::Instance()->rvModules.at(1)->Owner().name = "Elsewhere";
    const int level = State()["level"];

    Do("race tidy; advance");
    EXPECT_EQ(State()["level"], level + 1);
    EXPECT_EQ(Keys(), 3);
}

}  // namespace
}  // namespace Zelmor
