/*
 * Plays the chest room as a player meets it: keys gathered over several levels open it, three
 * chests can be opened for three keys, and videos bring more keys. The fixture taps the buttons
 * that are on offer and learns what the chests held from the analytics, which it empties before
 * each round so that nothing is counted twice. Several tests end the game inside the room and
 * launch it again, to check that prizes are kept and that unused keys and chests come back.
 */
#include <memory>

#include "engine/scene/Scenes.h"
#include "engine/storage/StoredSettings.h"
#include "items/ItemManager.h"
#include "items/skins/Skin.h"
#include "items/skins/SkinManager.h"
#include "rewards/chest_room/ChestRoomKeysManager.h"
#include "rewards/chest_room/ChestRoomVisit.h"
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

    /// Wins a level with three keys in hand, which opens the room.
    void EnterTheRoomWithThreeKeys() {
        StoredSettings::SetInt("Marrowby_Total_Collected_Key", 3);
        EnterTheRoom();
    }

    // Wins the level, turns down the offer after it and waits for the room. It does not check that
    // the room opened; that is up to the caller.
    void EnterTheRoom() { Do("race tidy; wait 2; tap NoThanks; wait 4"); }

    /// Opens every chest as a player would, and watches a video whenever the keys run out.
    Prizes OpenEveryChest() {
        // Discards what was recorded so far, so that Won counts this visit alone.
        Events("analytics");
        int videos = 0;
        // Nine chests and two videos take eleven rounds. The limit of 30 ends the loop if a tap
        // has no effect.
        for (int tap = 0; tap < 30 && Offers("Chest"); ++tap) {
            // The chests stay on show when the keys run out, so the video has to be looked for
            // first.
            if (Offers("Video")) {
                Do("tap Video; wait 4");
                ++videos;
                continue;
            }
            OpenAChest();
        }
        return Won(videos);
    }

    /// At most this many, while the keys last.
    Prizes OpenChests(int most) {
        Events("analytics");
        // An offered video means that the keys are spent, so it ends the loop as well.
        for (int chest = 0; chest < most && Offers("Chest") && !Offers("Video"); ++chest) OpenAChest();
        Do("wait 2");  // for the coins to land
        return Won(0);
    }

    void OpenAChest() {
        Do("tap Chest; wait 1.5");
        // Not every prize asks to be claimed. One that does has to be dealt with before the next
        // chest.
        if (Offers("Claim")) Do("tap Claim; wait 0.5");
    }

    /// What the chests held since the last look at the analytics.
    Prizes Won(int videos) {
        Prizes prizes{.videos = videos};
        // Each chest gives one such event, so their number is the number of chests opened.
        for (const Json& event : Events("analytics", "meta_item_collected")) {
            ++prizes.chests;
            const Json& item = event["props"];
            // What is not a skin is taken for coins, and its quantity is added up.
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
    // It is read inside the room, where the win has already been counted, so leaving and
    // restarting must not change it.
    const int level = State()["level"];
    const int coinsBefore = Coins();

    const Prizes prizes = OpenEveryChest();
    EXPECT_EQ(prizes.chests, 9);
    // Three keys open three of the nine chests, and each video brings three more: 3 + 2 * 3.
    EXPECT_EQ(prizes.videos, 2);
    EXPECT_THAT(Buttons(), Not(Contains("Video")));
    Do("tap Continue; until ready; wait 5");

    // The one load is that of the next level, so the room itself opens without loading a scene.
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
        // The skin won last is the one being worn.
        EXPECT_EQ(SkinManager::Instance()->currentSkin->id, prizes.skinIds.back());
    }
}

TEST_F(ChestRoomJourneyTest, WithoutVideosTheRoomStillLeadsToTheNextLevel) {
    // With "none" there is no video to watch, and with "skip" it is closed early. Neither may hold
    // the player in the room.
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
    // Under another name the room is not found, so the win has to go on without it and leave the
    // keys alone.
    RVWrapper::Instance()->rvModules.at(1)->Owner().name = "Elsewhere";
    const int level = State()["level"];

    Do("race tidy; advance");
    EXPECT_EQ(State()["level"], level + 1);
    EXPECT_EQ(Keys(), 3);
}

// A visit cut short is owed at the next win, with the chests not yet opened and the keys not yet
// used.
TEST_F(ChestRoomJourneyTest, ARoomLeftBeforeItsEndComesBackAtTheNextWinWithWhatItStillOwes) {
    struct Leaving {
        const char* way;
        int chestsOpened;
        const char* leave;  // empty for an orderly quit
        int keysHeldMeanwhile;
        int chestsBack;  // 0: the room does not come back
        // What is left of the visit's own three keys. After one chest 9 - 1 = 8 chests and 3 - 1 =
        // 2 keys come back; after three no key is left, and so no room.
        int keysBack;
    };
    for (const Leaving& leaving : {
             Leaving{"a crash before any chest", 0, "focus 0; kill", 0, 9, 3},
             Leaving{"a crash after a chest", 1, "focus 0; kill", 0, 8, 2},
             Leaving{"a quit after a chest", 1, "", 0, 8, 2},
             Leaving{"a crash after a chest, with new keys", 1, "focus 0; kill", 3, 8, 2},
             Leaving{"a crash once the keys are spent", 3, "focus 0; kill", 0, 0, 0},
         }) {
        SCOPED_TRACE(leaving.way);
        Launch();
        Do("until ready");
        StoredSettings::SetInt("Marrowby_Last_Collected_Key_Level", 1000);  // so that no race here finds a key
        EnterTheRoomWithThreeKeys();
        const Prizes before = OpenChests(leaving.chestsOpened);
        ASSERT_EQ(before.chests, leaving.chestsOpened);
        const int balance = Coins();
        // Without a command the run is still going here, and the next Launch ends it.
        if (*leaving.leave) Do(leaving.leave);

        Launch();
        Do("until ready");
        EXPECT_EQ(Coins(), balance) << "every prize is kept";
        EXPECT_EQ(Keys(), 0) << "the keys stay spent";
        // With 0, a room that opens now can only be the one still owed. With 3, the owed room must
        // come first and leave these keys untouched.
        StoredSettings::SetInt("Marrowby_Total_Collected_Key", leaving.keysHeldMeanwhile);
        EnterTheRoom();
        EXPECT_EQ(std::ranges::count(Buttons(), "Chest"), leaving.chestsBack);
        if (leaving.chestsBack == 0) continue;
        const Prizes after = OpenChests(9);
        // OpenChests stops when the keys run out, so asking for all nine counts the keys that came
        // back.
        EXPECT_EQ(after.chests, leaving.keysBack);
        EXPECT_TRUE(Offers("Video")) << "for more keys, as in any room";
        Do("tap NoThanks; until ready");
        EXPECT_FALSE(ChestRoomVisit::IsOwed());
        EXPECT_EQ(Keys(), leaving.keysHeldMeanwhile) << "they open the next room";
    }
}

TEST_F(ChestRoomJourneyTest, AChestLeftWhileItOpensIsOwedAgainWithTheSamePrize) {
    Launch();
    Do("until ready");
    StoredSettings::SetInt("Marrowby_Last_Collected_Key_Level", 1000);
    EnterTheRoomWithThreeKeys();
    const int balance = Coins();
    // Half a second is less than the 1.5 that OpenAChest allows, so the chest is still opening.
    // Its prize is drawn but not paid.
    Do("tap Chest; wait 0.5");
    // It has to be read now, as the kill takes this module with it.
    const int drawn = RVWrapper::Instance()->rvModules.at(1)->PickedRewards().at(0);
    Do("focus 0; kill");

    Launch();
    Do("until ready");
    EXPECT_EQ(Coins(), balance) << "the prize was not paid";
    EnterTheRoom();
    // All nine are back, as the chest that was opening does not count as opened.
    EXPECT_EQ(std::ranges::count(Buttons(), "Chest"), 9);
    Events("analytics");
    OpenAChest();
    const std::vector<Json> packs = Events("analytics", "meta_pack_collected");
    ASSERT_EQ(packs.size(), 1);
    EXPECT_EQ(packs[0]["props"]["pack_id"], drawn) << "no second draw";
    // The owed chest took the first of the three keys, so two are left.
    EXPECT_EQ(OpenChests(9).chests, 2);
}

}  // namespace
}  // namespace Zelmor
