/*
 * Plays the wheel, the chest room and the free chest through their buttons in the rewards scene
 * and checks that the prize drawn is the prize paid, once, however the visit ends. The tests tap
 * through the game and then look behind the screen: LastPrize reads the coins of a module's pick,
 * which are compared with the change in balance. Override acts on the live module, so it comes
 * after Open and before the draw. The waits in the commands decide which stage of an animation a
 * check or an interruption meets.
 */
#include <fstream>

#include "engine/canvas/Image.h"
#include "engine/scene/Resources.h"
#include "framework/storage/BinaryPrefs.h"
#include "items/ItemManager.h"
#include "items/skins/SkinManager.h"
#include "rewards/RewardsSceneTest.h"
#include "rewards/chest_room/ChestRoom.h"
#include "rewards/free_chest/FreeChestButton.h"
#include "rewards/modules/EndViews.h"
#include "rewards/modules/RVWrapper.h"
#include "rewards/wheel/WheelOfFortuneSlice.h"
#include "rewards/wheel/WheelOfFortuneVisual.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardModulesTest : public RewardsSceneTest {
protected:
    // The values index the wrapper's list of modules, so their order has to follow that list.
    enum Module { kWheel, kChestRoom, kFreeChest };

    static RVModule& Get(Module module) { return *RVWrapper::Instance()->rvModules[module]; }
    static bool IsOpen() { return RVWrapper::Instance()->VisibilityState(); }
    // Looks only at the first entry, so the pack must not be empty, and the amount means coins
    // only for a pack of coins.
    static int CoinsIn(int packId) { return ItemManager::Instance->GetPack(packId)->contents.front().amount; }
    // Needs a draw to have been made. The chest room test reads it after every chest, so the front
    // entry has to belong to the latest draw.
    static int LastPrize(Module module) { return CoinsIn(Get(module).PickedRewards().front()); }
    static int PackId(const std::string& name) { return Resources::Load<Pack>("Data/Packs/" + name)->id; }

    // Replaces the whole set of rules of the module, so rules from an earlier call do not add up.
    static void Override(Module module, std::vector<PickingException> rules) {
        Get(module).overrides = Resources::Create<RewardPickerOverrides>("Overrides");
        Get(module).overrides->list = std::move(rules);
    }

    void OpenChests(int count) {
        // The pause lets a chest finish opening, since a tap during that time draws nothing.
        for (int chest = 0; chest < count; ++chest) Do("tap Chest; wait 1.3");
    }
};

TEST_F(RewardModulesTest, TheWheelStopsOnTheSliceThatItPays) {
    Open();
    for (int spin = 0; spin < 4; ++spin) {
        const int before = Balance();
        Do("tap Wheel; wait 0.3; tap Spin; wait 6.5");

        const auto visual = World::FindFirst<WheelOfFortuneVisual>();
        const auto slices = World::FindAll<WheelOfFortuneSlice>();
        // Projects the way from the cursor's root to the slice's label onto the root's right-hand
        // axis. At equal distance a label straight along the axis scores highest and one at a
        // right angle scores 0, so the largest value marks the slice pointed at.
        const auto nearness = [&](const Ref<WheelOfFortuneSlice>& slice) {
            return dot(slice->Owner().Find("Amount")->Position() - visual->cursorRoot->Position(),
                       visual->cursorRoot->Right());
        };
        // The maximum is undefined for an empty range, so the wheel must still be in the scene
        // here.
        const Ref<WheelOfFortuneSlice> pointedAt = std::ranges::max(slices, {}, nearness);
        EXPECT_EQ(Balance() - before, CoinsIn(pointedAt->RewardId()));
        Do("tap NoThanks; wait 0.3");
    }
}

TEST_F(RewardModulesTest, AWatchedVideoTriplesThePrizeAndNoOtherOutcomeTrapsThePlayer) {
    const struct {
        const char* videos;
        const char* answer;
        // Applied to the prize drawn: a prize of 20 pays 60 after a watched video, while a skipped
        // video still pays 20 and closes the module.
        int multiplier;
    } outcomes[] = {{"watch", "Video", 3}, {"watch", "NoThanks", 1}, {"skip", "Video", 1}, {"none", "NoThanks", 1}};
    for (const auto& outcome : outcomes) {
        Open(std::string("--videos ") + outcome.videos);
        for (const auto& [module, play] : {std::pair(kWheel, "tap Wheel; wait 0.3; tap Spin; wait 6.5"),
                                           {kFreeChest, "tap Free chest; wait 0.3; tap Open; wait 3.5"}}) {
            SCOPED_TRACE(fmt::format("{}: {} with videos {}", play, outcome.answer, outcome.videos));
            // Both modules are played in one session, so the balance is taken anew for each.
            const int before = Balance();
            Do(play);
            EXPECT_EQ(Offers("Video"), std::string_view(outcome.videos) != "none") << "it waits for a video";
            Do(fmt::format("tap {}; wait 6.5", outcome.answer));

            EXPECT_EQ(Balance() - before, outcome.multiplier * LastPrize(module));
            EXPECT_FALSE(IsOpen());
        }
    }
}

TEST_F(RewardModulesTest, AForcedPrizeThatIsOnNoSliceIsPaidAndOnlyAtItsPick) {
    Open();
    Override(kWheel, {{.pickCount = 1, .rewardId = PackId("15 Coins"), .isInclusive = true}});
    // With no slice to stop on, the visit can be ended 2.5 seconds after the spin instead of the
    // 6.5 given to other spins.
    Do("tap Wheel; wait 0.3; tap Spin; wait 2.5; tap NoThanks; wait 0.3");
    EXPECT_EQ(Balance(), 15);

    Do("tap Wheel; wait 0.3; tap Spin");
    // The rule names pick 1 alone, so the second pick is drawn without it. No wait is needed
    // before looking, because the draw is made at the tap.
    EXPECT_NE(LastPrize(kWheel), 15);
    // The forced pick counts like the drawn one.
    EXPECT_EQ(BinaryPrefs::GetInt("1094249130PickCount"), 2);
}

TEST_F(RewardModulesTest, TheShowsOfAModuleAreCountedOverTheDayAndAfreshOnTheNext) {
    const auto visits = [this] {
        // Reading the events also empties the record, so the single opening expected below belongs
        // to this visit.
        Events("analytics");
        Do("tap Wheel; wait 0.3; tap Spin; wait 6.5; tap NoThanks; wait 0.3");
        EXPECT_EQ(Events("analytics", "meta_rvm_open").size(), 1U);
        return BinaryPrefs::GetInt(Get(kWheel).CounterKey("ShowCount"));
    };
    Open();
    EXPECT_EQ(visits(), 1);
    EXPECT_EQ(visits(), 2);
    Quit();
    Open();
    EXPECT_EQ(visits(), 3) << "a second session of the same day";
    Quit();
    // The next morning is fewer than 24 hours after the driver's usual launch, so the count has to
    // follow the calendar day and not the hours passed.
    Open("--now 2026-03-11T09:00:00");
    EXPECT_EQ(visits(), 1);
}

TEST_F(RewardModulesTest, TheAnalyticsTellTheWholeVisitAndOnlyAWatchedVideo) {
    const auto visit = [this](const std::string& options) {
        Open(options);
        Events("analytics");
        Do("tap Free chest; wait 0.3; tap Open; wait 3.5; tap Video; wait 6.5");
        std::vector<std::string> names;
        for (const Json& event : Events("analytics")) names.push_back(event["name"]);
        return names;
    };
    // A skipped video leaves no trace: only the prize stands between opening and closing. A
    // watched one adds its own three events and a second pair of item and pack.
    EXPECT_THAT(visit("--videos skip"),
                ElementsAre("meta_rvm_open", "meta_item_collected", "meta_pack_collected", "meta_rvm_close"));
    EXPECT_THAT(visit("--videos watch"), ElementsAre("meta_rvm_open", "meta_item_collected", "meta_pack_collected",
                                                     "meta_rv_watched", "meta_rv_watched", "RV_Watched",
                                                     "meta_item_collected", "meta_pack_collected", "meta_rvm_close"));
}

TEST_F(RewardModulesTest, TheWrapperChangesNothingForAnUnknownModuleOrWithNoneShown) {
    Open();
    // Drops the events of the launch, so that the empty list below speaks for the calls to Show
    // and Hide alone.
    Events("analytics");
    RVWrapper& wrapper = *RVWrapper::Instance();
    EXPECT_FALSE(wrapper.Show(3));
    EXPECT_FALSE(wrapper.Show("Lottery"));
    wrapper.Hide();

    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(Events("analytics"), IsEmpty());
}

TEST_F(RewardModulesTest, LeavingTheChestRoomAtOncePaysEveryChestOnce) {
    for (const auto& [videos, leave] : {std::pair("none", "tap NoThanks"), {"skip", "tap Video; wait 1.5"}}) {
        Open(std::string("--videos ") + videos);
        // The rule is not marked inclusive and keeps the skin out of the draw. LastPrize would
        // take a skin's amount for coins and spoil the expected sum.
        if (!Get(kChestRoom).overrides) Override(kChestRoom, {{.rewardId = PackId("Chest Room Skin")}});
        int expected = Balance();
        Do("tap Chest room; wait 0.3");
        for (int chest = 0; chest < 3; ++chest) {
            Do("tap Chest; tap Chest; wait 1.3");  // the second tap comes while the first chest opens
            expected += LastPrize(kChestRoom);
        }
        // The skipped video has to close the room just as the refusal does.
        Do(leave);

        EXPECT_FALSE(IsOpen());
        // The whole sum is due on leaving; the second look, after the wait, would catch flying
        // coins that pay again.
        EXPECT_EQ(Balance(), expected);
        Do("wait 2.5");
        EXPECT_EQ(Balance(), expected);
    }
}

TEST_F(RewardModulesTest, CoinsOnTheirWayArePaidBeforeAFocusLossOrAQuit) {
    const auto coins = [this] { return State()["coins"].get<int>(); };
    Open();
    Do("tap Free chest; wait 0.3; tap Open; wait 1");
    ASSERT_EQ(coins(), 0) << "the coins are still on their way";
    Do("focus 0");
    // The payment must happen during the focus loss itself, as no time is given for the flight to
    // end.
    EXPECT_EQ(coins(), LastPrize(kFreeChest));

    Open();
    const int before = coins();
    Do("tap Free chest; wait 0.3; tap Open; wait 1");
    const int prize = LastPrize(kFreeChest);
    // Launching again ends the running game, which is the quit in question, so the prize has to be
    // saved on the way out.
    Launch();
    Do("until ready");
    EXPECT_EQ(coins(), before + prize);
}

TEST_F(RewardModulesTest, ADrawCutShortByACrashOrAQuitPaysItsPrizeOnce) {
    const struct {
        const char* name;
        const char* commands;  // from the tap that draws
        bool relaunches;
    } endings[] = {
        {"crash at once", "wait 0.5; focus 0; kill", true},
        {"crash midway", "wait 2; focus 0; kill", true},
        {"crash as it stops", "wait 3.8; focus 0; kill", true},
        {"crash as the coins fly", "wait 5; focus 0; kill", true},
        {"quit midway", "wait 2", true},
        {"away and back", "wait 1; focus 0; focus 1; wait 7", false},
    };
    for (const auto& [module, draw] :
         {std::pair(kWheel, "tap Wheel; wait 0.3; tap Spin"), {kFreeChest, "tap Free chest; wait 0.3; tap Open"}}) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(fmt::format("{}: {}", draw, ending.name));
            Open("--videos none");
            const int before = Balance();
            Do(draw);
            // Has to be read between the draw and the ending, because a relaunch replaces the
            // module that knows the pick.
            const int prize = LastPrize(module);
            Do(ending.commands);
            if (ending.relaunches) {
                Launch();
                Do("until ready");
            }
            EXPECT_EQ(Balance(), before + prize);
        }
    }
}

TEST_F(RewardModulesTest, AWonSkinIsCollectedWhenTheChestIsCutShortWhileItOpens) {
    Open();
    const Ref<Pack> prize = ItemManager::Instance->GetPack(PackId("Chest Room Skin"));
    const int skinId = prize->contents.front().id;
    Override(kFreeChest, {{.rewardId = prize->id, .isInclusive = true}});
    // Half a second is well short of the 3.5 that an opening is given elsewhere, so the skin has
    // to be handed over from what was saved.
    Do("tap Free chest; wait 0.3; tap Open; wait 0.5; focus 0; kill");

    Launch();
    Do("until ready");
    EXPECT_TRUE(ItemManager::Instance->GetItem(skinId).As<Skin>()->IsCollected());
}

TEST_F(RewardModulesTest, AWonSkinIsWornForGoodAndTheNextIsKeptFromTheFirstThreeChests) {
    Open();
    const Ref<Pack> prize = ItemManager::Instance->GetPack(PackId("Chest Room Skin"));
    const int skinId = prize->contents.front().id;
    const std::string skinName = prize->packName;
    Override(kChestRoom, {{.pickCount = 1, .rewardId = prize->id, .isInclusive = true}});
    Do("tap Chest room; wait 0.3; tap Chest; wait 1.5; tap Claim; wait 0.3");
    EXPECT_EQ(Events("analytics", "meta_pack_collected").at(0)["props"]["pack_name"], skinName);

    Open();
    EXPECT_EQ(SkinManager::Instance()->currentSkin->id, skinId);
    // Wearing the new skin must also release the one worn before, or two would count as used.
    EXPECT_EQ(SkinManager::Instance()->GetSkins([](const Ref<Skin>& skin) { return skin->IsUsed(); }).size(), 1);

    // Against a weight of a million the ordinary prizes hardly stand a chance. Three chests
    // without the skin therefore show that the room holds it back, and the fourth, opened after
    // the video, brings it up.
    Get(kChestRoom).data->bestRewardCandidate = std::make_shared<Candidate>(Candidate{PackId("Chest Room Skin"), 1e6F});
    Do("tap Chest room; wait 0.3");
    OpenChests(3);
    Do("tap Video; wait 4");
    OpenChests(1);
    EXPECT_TRUE(Offers("Claim"));
}

TEST_F(RewardModulesTest, AnOpeningDateThatIsNoDateCountsAsNeverOpened) {
    // The two long numbers are the ends of the signed 64-bit range, where adding a waiting time or
    // taking a difference can overflow.
    for (const char* stored : {"-1", "9223372036854775807", "-9223372036854775808", "yesterday"}) {
        SCOPED_TRACE(stored);
        // The game has to be down while its settings are replaced, or it could write its own over
        // them.
        Quit();
        std::ofstream(saveFolder.Path() / "settings.json")
            << Json{{"WOF_LAST_TIME", stored}, {"FreeChest_Last_Open_Time", stored}}.dump();
        Launch("--level 2");
        Do("until ready");
        EXPECT_TRUE(Offers("Wheel"));
        Open();
        EXPECT_TRUE(Offers("FreeChest"));
    }
}

TEST_F(RewardModulesTest, TheFreeChestButtonIsAwayForFourHoursOverARestart) {
    Open();
    // This is the button with the waiting time. The scene's own button, Free chest, opens the
    // module without one, which is why other tests can use it again and again.
    Do("tap FreeChest; wait 0.3; tap Open; wait 3.5; tap NoThanks; wait 2");
    EXPECT_FALSE(Offers("FreeChest"));
    Open();
    EXPECT_FALSE(Offers("FreeChest"));
    Open("--now 2026-03-10T22:01:00");  // four hours after the driver's usual launch
    EXPECT_TRUE(Offers("FreeChest"));
}

TEST_F(RewardModulesTest, TheFreeChestButtonFollowsTheStartedFlagWithoutWritingIt) {
    Open();
    const Ref<FreeChestButton> button = World::FindFirst<FreeChestButton>();
    // The last round goes back to false, so a button that was hidden must also return.
    for (const bool started : {false, true, false}) {
        SCOPED_TRACE(started ? "a race has started" : "no race");
        button->gameHasStarted->value = started;
        button->ShowButton();
        EXPECT_EQ(button->gameHasStarted->value, started);
        EXPECT_EQ(Offers("FreeChest"), !started);
    }
}

TEST_F(RewardModulesTest, TheFailureViewOffersAReviveOrASkipAtRandomWithItsOwnPicture) {
    Open();
    const Ref<FailureView> view = World::FindFirst<FailureView>();
    std::map<std::string, int> offers;
    // At even odds forty shows give about 20 of each kind with a spread of about 3, so asking for
    // more than 10 leaves a wide margin for chance.
    for (int show = 0; show < 40; ++show) {
        Do("tap Failure view; wait 0.6");
        const std::vector<std::string> texts = Texts();
        const bool revives = std::ranges::count(texts, "REVIVE") > 0;
        // Exactly one of the two texts must show; both or neither would make the sides equal.
        EXPECT_NE(revives, std::ranges::count(texts, "SKIP LEVEL") > 0);
        EXPECT_EQ(view->icon->sprite, revives ? view->spriteRevive : view->spriteNextLevel);
        ++offers[revives ? "revive" : "skip"];
        Do("tap NoThanks; wait 0.6");
    }
    EXPECT_GT(offers["revive"], 10);
    EXPECT_GT(offers["skip"], 10);

    Do("tap Success view; wait 0.6");
    EXPECT_THAT(Texts(), testing::Contains("BONUS"));
    EXPECT_EQ(World::FindFirst<SuccessView>()->icon->sprite, World::FindFirst<SuccessView>()->spriteReward);
}

TEST_F(RewardModulesTest, ATimedOfferRunsOut) {
    Open();
    Do("wait 7");
    EXPECT_TRUE(Offers("Timed offer"));
    Do("tap Timed offer; wait 4");
    EXPECT_FALSE(Offers("Timed offer")) << "the next video's loading must not start the countdown again";
}

}  // namespace
}  // namespace Zelmor
