/*
 * Plays what surrounds the races, such as quests, upgrades, offline earnings, gifts, skins and
 * timed events, through launch options, taps, and reads of coins, buttons and texts. Many tests
 * quit and launch again to see what the save carries over. The --now option sets the clock of a
 * run, so hours or days can pass between two launches without waiting. A bare read of the events
 * before an action drops the earlier ones, so the next read covers that action alone.
 */
#include <filesystem>

#include <fmt/core.h>

#include "content/Authored.h"
#include "content/menus/Screens.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionValues.h"
#include "engine/scene/World.h"
#include "items/skins/Skin.h"
#include "items/skins/SkinManager.h"
#include "race/GameManager.h"
#include "race/racers/Player.h"
#include "rewards/coins/RewardManager.h"
#include "rewards/daily/DailyRewardManager.h"
#include "rewards/quests/QuestsManager.h"
#include "rewards/skin_progression/SkinProgressionManager.h"
#include "rewards/timed_events/TemporaryEventsManager.h"
#include "rewards/upgrades/IncrementalPanelView.h"
#include "rewards/upgrades/UpgradeButton.h"
#include "rewards/upgrades/UpgradeManager.h"
#include "support/JourneyTest.h"
#include "ui/new_item/PanelNewItemUnlockedControllerSO.h"
#include "ui/settings/UpgradeButtonSO.h"
#include "ui/tutorials/ButtonUpgradeTuto.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kShortTrack = "--portions planks_9";

class ProgressionTest : public JourneyTest {
protected:
    int Coins() { return State()["coins"]; }
    static int ForceLevel() { return Authored<ProgressionValues>().force->Level->value(); }
    // Waits for the scene by its name in the state, then a second more before the caller taps. It
    // returns void because the ASSERT macros cannot be used in a function that returns a value.
    void OpenScene(const std::string& options) {
        Launch("--scene progression " + options);
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->Execute("state")["sceneName"] == "progression"; }, 30));
        Do("wait 1");
    }
    static float ClimbSpeed() { return GameManager::instance->GetPlayer()->ClimbSpeed(); }
};

TEST_F(ProgressionTest, AQuestIsWonByRacingKeptOverARestartAndClaimedAnotherIsSkippedForAVideo) {
    Launch(fmt::format("--level 3 {}", kShortTrack));
    Do("until ready; race tidy; advance; race tidy; advance");
    Quit();

    Launch("--level 3");
    Do("until ready; wait 1; tap Quests; wait 1");
    ASSERT_THAT(Buttons(), Contains("Claim Quest")) << "two wins complete the second quest";
    const int before = Coins();
    Do("tap Claim Quest; wait 0.5");
    EXPECT_EQ(Coins(), before) << "the coins are credited as they land";
    Do("wait 1.5");
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_THAT(Buttons(), Not(Contains("Claim Quest")));

    Events("analytics");
    // A copy, because the save's own list changes when the skipped quest is replaced.
    const std::vector<QuestState> open = QuestsManager::Instance->CurrentSave().CurrentQuests;
    Do("tap Skip Quest; wait 5");
    const std::vector<QuestState>& now = QuestsManager::Instance->CurrentSave().CurrentQuests;
    // Walks both lists side by side to the first place where the indices differ, and keeps the old
    // quest from there. With 7, 8, 9 before and 7, 10, 9 after, it finds 8.
    const auto skipped = std::ranges::mismatch(open, now, {}, &QuestState::DataIndex, &QuestState::DataIndex).in1;
    ASSERT_NE(skipped, open.end()) << "a new quest takes the skipped one's place";
    EXPECT_FALSE(skipped->IsCompleted());
    EXPECT_EQ(Coins(), before + 30 + QuestsManager::Instance->QuestRealPrice(*skipped->Data));
    EXPECT_EQ(Events("analytics", "RV_Watched").size(), 1U);
    // The claimed quest and the skipped one count once each.
    EXPECT_EQ(QuestsManager::Instance->CurrentSave().GlobalQuestProgress, 2);
}

// The bar fills on level 24, whose skin offer hides the claim buttons; level 25 is a bonus level, whose end must
// still lead on.
TEST_F(ProgressionTest, ABonusLevelAfterAFullSkinBarStillEndsWithAWayOn) {
    Launch("");
    Do("until ready");
    // Starting from level 1, 25 wins lead to level 26. The limit of 30 races ends the loop if a
    // level leads nowhere.
    for (int race = 0; race < 30 && State()["level"] <= 25; ++race) Do("race tidy; advance");
    EXPECT_EQ(State()["level"], 26);
}

TEST_F(ProgressionTest, TheFirstLevelOffersTheQuestsAloneAndTheSecondAlsoTheShopAndTheWheel) {
    Launch();
    Do("until ready; wait 1");
    EXPECT_THAT(Buttons(), Contains("Quests"));
    EXPECT_THAT(Buttons(), Not(Contains("Shop")));
    EXPECT_THAT(Buttons(), Not(Contains("Wheel")));
    Quit();

    Launch("--level 2");
    Do("until ready; wait 1");
    for (const char* button : {"Quests", "Shop", "Wheel"}) EXPECT_THAT(Buttons(), Contains(button));
}

TEST_F(ProgressionTest, TheStairsOfTheFinishCountForTheNextLevelAndAfterARestart) {
    // Looks the quest up afresh on each call, so it reads the save of whichever run is up.
    const auto climbed = [] { return QuestsManager::Instance->CurrentSave().CurrentQuests.at(2).Progress; };
    Launch("--level 3");
    Do("until ready; race tidy; wait 3");
    const float stairs = climbed();
    ASSERT_GT(stairs, 0) << "the third quest counts the stairs of the finish";
    Do("advance");
    // Equal, not merely at least as much: the advance must neither lose the stairs nor count them
    // twice.
    EXPECT_EQ(climbed(), stairs);
    Quit();
    Launch("--level 4");
    Do("until ready");
    EXPECT_EQ(climbed(), stairs);
}

TEST_F(ProgressionTest, AnUpgradeBoughtForCoinsAndForAVideoMakesTheRacerClimbFaster) {
    Launch(fmt::format("--level 3 --coins 100 {}", kShortTrack));
    Do("until ready; wait 1");
    const float slowest = ClimbSpeed();
    // Two taps before any refresh, as no finger could make them: the second pays the second level's price.
    const auto button = World::FindFirst<UpgradeButton1>();
    button->OnClicked();
    button->OnClicked();
    // The 100 coins cover the first two prices exactly, which leaves the third level to be paid
    // with a video.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(ForceLevel(), 2);

    Do("wait 4");
    Events("analytics");
    Do("tap Upgrade Force; wait 4");
    EXPECT_EQ(ForceLevel(), 3) << "short of coins, a video pays";
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Events("analytics", "RV_Watched").size(), 2U);

    Do("race tidy; advance");
    // The speed is read from the player of the next level, after the three upgrades.
    EXPECT_GT(ClimbSpeed(), slowest);
}

TEST_F(ProgressionTest, AtTheTopLevelATapTakesNeitherCoinsNorAVideo) {
    Launch("--level 3 --coins 5000");
    Do("until ready; wait 1");
    // The level is set by hand, and with 5000 coins in the purse a refused tap cannot be for want
    // of money.
    Authored<ProgressionValues>().force->Level->SetValue(100);
    Events("ad");
    Do("tap Upgrade Force; wait 4");
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(ForceLevel(), 100);
    EXPECT_THAT(Texts(), Contains("MAX"));
    EXPECT_TRUE(Events("ad").empty());
}

TEST_F(ProgressionTest, HoursAwayPayOfflineCoinsOnceAndAClockSetBackPaysNothing) {
    Launch("--level 3 --coins 40 --now 2026-03-10T18:00:00");
    // The upgrade takes all 40 coins, so the 10 found later are offline pay and nothing else.
    Do("until ready; wait 1; tap Upgrade Offline Earnings; wait 1");
    Quit();

    // Ten hours and 30 s after the first launch. The spare seconds make up for the short time that
    // run was open, which does not count as closed.
    Launch("--level 3 --now 2026-03-11T04:00:30");
    Do("until ready; wait 1");
    ASSERT_THAT(Texts(), Contains("10")) << "ten hours at a coin an hour";
    Do("tap OfflineClaim; wait 3");
    EXPECT_EQ(Coins(), 10);
    Quit();

    Launch("--level 3 --now 2026-03-11T04:30:00");
    Do("until ready; wait 1");
    EXPECT_THAT(Buttons(), Not(Contains("OfflineClaim"))) << "paid already";
    Quit();

    Launch("--level 3 --now 2026-03-09T12:00:00");
    Do("until ready; wait 1");
    EXPECT_THAT(Buttons(), Not(Contains("OfflineClaim")));
    EXPECT_EQ(Coins(), 10);
}

TEST_F(ProgressionTest, OnlyTheHoursThatTheGameIsClosedPayOfflineCoins) {
    // Both rounds start at 18:00 and play on to about 20:00. Reopening at 20:03 leaves three
    // closed minutes and no coin; reopening at 00:00:30 leaves four hours and 4 coins, where
    // counting from the launch would give 6.
    const struct {
        const char* reopened;
        int coins;
    } closings[] = {{"2026-03-10T20:03:00", 0}, {"2026-03-11T00:00:30", 4}};
    for (const auto& [reopened, coins] : closings) {
        SCOPED_TRACE(reopened);
        // The last run must be over before its files go, or it could write them back. Each round
        // then starts from an empty save folder.
        Quit();
        // The unqualified remove_all is found through its argument, a std::filesystem path.
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path())) remove_all(entry.path());
        Launch("--level 3 --coins 40 --now 2026-03-10T18:00:00");
        Do("until ready; wait 1; tap Upgrade Offline Earnings; wait 1; clock +7200; wait 1");
        // The purse must be empty, so that the last check sees offline pay alone.
        ASSERT_EQ(Coins(), 0);
        Quit();

        Launch(fmt::format("--level 3 --now {}", reopened));
        Do("until ready; wait 1");
        if (coins == 0) {
            EXPECT_THAT(Buttons(), Not(Contains("OfflineClaim"))) << "two hours of play are no hours away";
        } else {
            Do("tap OfflineClaim; wait 3");
            EXPECT_EQ(Coins(), coins);
        }
    }
}

TEST_F(ProgressionTest, AnOfferLeftWaitingPaysOnlyClosedHoursAgainAtTheNextLaunch) {
    Launch("--level 3 --coins 40 --now 2026-03-10T08:00:00");
    Do("until ready; wait 1; tap Upgrade Offline Earnings; wait 1");
    Quit();

    Launch("--level 3 --now 2026-03-10T12:00:30");
    Do("until ready; wait 1");
    ASSERT_THAT(Texts(), Contains("4"));
    // The offer stays untouched while the clock moves on to about 14:00:30. Counting straight from
    // the first closing at 08:00 would pay 6 coins at the next launch instead of 4.
    Do("clock +7200; wait 2; focus 0");
    Quit();

    Launch("--level 3 --now 2026-03-10T14:03:30");
    Do("until ready; wait 1; tap OfflineClaim; wait 3");
    EXPECT_EQ(Coins(), 4) << "four hours and three minutes closed; the two open hours pay nothing";
}

TEST_F(ProgressionTest, ClosedHoursTooFewToPayAddUpWithTheNextAcrossAnHourOfPlay) {
    Launch("--level 3 --coins 40 --now 2026-03-10T18:00:00");
    Do("until ready; wait 1; tap Upgrade Offline Earnings; wait 1");
    Quit();

    Launch("--level 3 --now 2026-03-10T19:30:00");
    Do("until ready; wait 1");
    ASSERT_THAT(Buttons(), Not(Contains("OfflineClaim"))) << "an hour and a half pays a coin, too few to offer";
    Do("clock +3600; wait 1");
    Quit();

    // The game was closed from 18:00 to 19:30 and again from about 20:30, two and a half hours in
    // all, which pays 2 coins. Counting the hour of play would give 3, and forgetting the first
    // span would give 1.
    Launch("--level 3 --now 2026-03-10T21:30:30");
    Do("until ready; wait 1; tap OfflineClaim; wait 3");
    EXPECT_EQ(Coins(), 2) << "an hour and a half, then an hour more closed";
}

TEST_F(ProgressionTest, AWatchedStartVideoSendsThePlayerOffAhead) {
    for (const auto& [videos, boosted] : {std::pair("watch", true), {"skip", false}}) {
        SCOPED_TRACE(videos);
        Launch(fmt::format("--level 8 --flag RV_START=1 --videos {}", videos));
        Do("until ready; tap StartVideo; wait 7");
        // A watched video takes the button away; a skipped one leaves it there to be tapped again.
        EXPECT_EQ(std::ranges::count(Buttons(), "StartVideo"), boosted ? 0 : 1);
        const Json racers = Do("tap Start; wait 2; state")["racers"];
        // Measured two seconds into the race, as the distance between the first two racers in the
        // state.
        const float lead = racers[0]["distance"].get<float>() - racers[1]["distance"].get<float>();
        if (boosted) {
            EXPECT_GT(lead, 2);
        } else {
            EXPECT_NEAR(lead, 0, 0.1F);
        }
    }
}

TEST_F(ProgressionTest, TheNextDayBringsOneGiftAndAClockSetBackNone) {
    Launch("--level 3 --coins 100 --now 2026-03-10T18:00:00");
    Do("until ready; wait 1");
    EXPECT_THAT(Buttons(), Not(Contains("ClaimGift"))) << "no gift on the day of install";
    Quit();

    Launch("--level 3 --coins 100 --now 2026-03-11T09:00:00");
    Do("until ready; wait 1; tap ClaimGift; wait 1");
    EXPECT_EQ(Coins(), 100) << "the coins are credited as they land";
    Do("wait 1.5");
    // The purse was set to 100 at launch, so the gift is worth 50.
    EXPECT_EQ(Coins(), 150);
    EXPECT_THAT(Buttons(), Not(Contains("ClaimGift")));
    Quit();

    // The first time is later on the day already claimed, the second ten days before it.
    for (const char* later : {"2026-03-11T23:59:00", "2026-03-01T09:00:00"}) {
        Launch(fmt::format("--level 3 --now {}", later));
        Do("until ready; wait 1");
        EXPECT_THAT(Buttons(), Not(Contains("ClaimGift"))) << later;
        Quit();
    }
}

TEST_F(ProgressionTest, ASkinDayWearsTheNextSkinOrWithNoneLeftGivesNothingAndMovesOn) {
    for (const bool skinsLeft : {true, false}) {
        SCOPED_TRACE(skinsLeft);
        const std::string flags = skinsLeft ? "" : "--flag PROG_SKIN_END_AND_CHEST=0";
        const int day = skinsLeft ? 10 : 20;  // the second round starts after the first's gift
        Launch(fmt::format("--level 3 --now 2026-03-{}T18:00:00 {}", day, flags));
        Do("until ready");
        // Index 3 is the day that gives a skin. The claim moves the index on to 4 whether or not a
        // skin was left to give.
        DailyRewardManager::SetCurrentDailyIndex(3);
        const std::string before = State()["skin"];
        const Ref<Skin> next = SkinProgressionManager::GetNextSkin();
        ASSERT_EQ(static_cast<bool>(next), skinsLeft);
        // The name is copied because the run that holds the skin ends with the Quit below.
        const std::string nextName = next ? next->itemName : "";
        Quit();

        Launch(fmt::format("--level 3 --now 2026-03-{}T09:00:00 {}", day + 1, flags));
        Do("until ready; wait 1; tap ClaimGift; wait 3");
        EXPECT_EQ(DailyRewardManager::CurrentDailyIndex(), 4);
        if (!skinsLeft) {
            EXPECT_EQ(State()["skin"], before);
            continue;
        }
        EXPECT_EQ(State()["skin"], nextName);
        // count_if calls the member function through each Ref, so no lambda is needed. The count
        // also catches an old skin that is still marked as used.
        const auto worn = std::ranges::count_if(SkinManager::Instance()->GetSkins(), &Skin::IsUsed);
        EXPECT_EQ(worn, 1) << "the gift skin takes the old one out of use";
        Quit();
    }
}

TEST_F(ProgressionTest, TenWinsFillTheSkinBarAndOfferItsSkin) {
    Launch(fmt::format("--level 3 {}", kShortTrack));
    std::vector<std::string> starts;
    // Gives the first text that ends in a percent sign. If none is up it gives an empty string,
    // which then fails the comparison with the list below.
    const auto percent = [this] {
        for (const std::string& text : Texts()) {
            if (text.ends_with('%')) return text;
        }
        return std::string();
    };
    for (int win = 1; win < 10; ++win) {
        Do("until ready; race tidy; wait 3");
        starts.push_back(percent());
        Do("advance");
    }
    EXPECT_THAT(starts, testing::ElementsAre("10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%"));
    // Asked before the tenth win, since that win fills the bar and starts it over.
    const Ref<Skin> offered = SkinProgressionManager::GetNextSkin();
    ASSERT_TRUE(offered);
    const std::string offeredName = offered->itemName;
    Do("until ready; race tidy; wait 6");
    ASSERT_THAT(Buttons(), Contains("Unlock Skin"));
    // The bar is back at 0 while the offer is still waiting for its answer.
    EXPECT_EQ(SkinProgressionManager::Step(), 0);
    Do("tap Unlock Skin; wait 6; until ready");
    EXPECT_EQ(State()["skin"], offeredName);
}

TEST_F(ProgressionTest, AGoldEventDoublesTheCoinsUntilItEndsOverARestartToo) {
    // Counts minutes from 10:00, so at(85) is 11:25.
    const auto at = [](int minutes) {
        return fmt::format("2026-03-10T{:02}:{:02}:00", 10 + minutes / 60, minutes % 60);
    };
    // A run's first refresh only arms the next one, which launches an event for sure on level 6. Its kind is drawn.
    int seed = 1;
    int launched = 0;
    // Tries seeds 1 to 19 on the same save, each 20 minutes after the one before, which is far
    // longer than the 300 s of a gold event. The last would start at minute 360, or 16:00, so the
    // date never has to change.
    for (;; ++seed, launched += 20) {
        ASSERT_LT(seed, 20) << "no seed draws the gold event";
        Launch(fmt::format("--seed {} --level 6 --now {}", seed, at(launched)));
        Do("until ready; race idle; advance; wait 2.5");
        const bool gold = std::ranges::count(Texts(), "GOLD X2!") > 0;
        if (gold) {
            EXPECT_THAT(Texts(), Contains("4:57")) << "counting down from the end of the banner";
        }
        Quit();
        // Leaving by break skips the increment, so seed and launched still belong to the run that
        // drew the gold event.
        if (gold) break;
    }
    // What one coin of the track counts for, in a race started some minutes after the launch.
    const auto coinWorth = [&](int minutes) {
        Launch(fmt::format("--seed {} --level 6 --now {}", seed, at(launched + minutes)));
        Do("until ready; tap Start; wait 1");
        // The worth is a difference taken with no frame in between, so coins already picked up in
        // this race cancel out.
        const int before = RewardManager::CoinsEarned();
        RewardManager::DOCollectCoin();
        const int worth = RewardManager::CoinsEarned() - before;
        Quit();
        return worth;
    };
    EXPECT_EQ(coinWorth(1), 2) << "over a restart";
    // Minutes 4 and 6 lie on either side of the fifth, when the 300 s are over. The calls go in
    // order of time, as each run carries on from the save of the last.
    EXPECT_EQ(coinWorth(4), 2);
    EXPECT_EQ(coinWorth(6), 1) << "it lasts 300 s";
}

TEST_F(ProgressionTest, NoTimedEventStartsWhileTheNewItemPopupIsUp) {
    // Any of the three titles will do, because the test does not settle which kind of event is
    // drawn.
    const auto banner = [this] {
        const std::vector<std::string> texts = Texts();
        return std::ranges::any_of(std::vector<std::string>{"GOLD X2!", "SPEED X2!", "TRY NEW SKIN!"},
                                   [&](const std::string& text) { return std::ranges::count(texts, text) > 0; });
    };
    Launch("--level 6");
    Do("until ready; race idle");  // the run's first refresh only arms the next, which launches on level 6
    const auto popup = SceneObject::Create("New Item Popup");
    // The popup has to survive the reload made by the advance, or it would be gone when the
    // refresh comes.
    popup->KeepAcrossLoads();
    popup->AddComponent<PanelNewItemUnlockedControllerSO>()->mySceneObject = popup;
    Do("advance; wait 2.5");
    EXPECT_FALSE(banner());

    // The popup counts as closed once its object is inactive; it need not be destroyed.
    popup->SetActive(false);
    TemporaryEventsManager::Instance->DoRefreshEvents();
    Do("wait 2.5");
    EXPECT_TRUE(banner()) << "the refresh that waited runs at the next call";
}

TEST_F(ProgressionTest, ALostLevelIsSkippedForAVideoOnlyWhenOneIsReady) {
    Launch("--level 3 --portions wall_2 --videos none");
    Do("until ready; race idle; until lost; wait 3");
    EXPECT_THAT(Buttons(), Not(Contains("SkipForVideo")));
    Quit();

    Launch("--level 3 --portions wall_2");
    Do("until ready; race idle; until lost; wait 3");
    Events("analytics");
    Do("tap SkipForVideo; wait 5; until ready");
    // The lost level 3 is passed as if it had been won.
    EXPECT_EQ(State()["level"], 4);
    const std::vector<Json> watched = Events("analytics", "RV_Watched");
    ASSERT_EQ(watched.size(), 1U);
    EXPECT_EQ(watched.front()["props"]["source"], "SkipLevel");
}

TEST_F(ProgressionTest, TheTabbedPanelAppliesEveryBoughtUpgradeAfterARestartAndNeverPointsAtASoonTab) {
    OpenScene("--level 3 --coins 120");
    Do("tap Buy Upgrade; wait 1; tap Income; wait 0.5; tap Buy Upgrade; wait 1");
    // The two purchases, one on each tab, take 100 of the 120 coins.
    EXPECT_EQ(Coins(), 20);
    Quit();

    OpenScene("--level 3 --coins 1000");
    const auto view = World::FindFirst<IncrementalPanelView>();
    ASSERT_TRUE(view);
    for (const Ref<IncrementalPanelButton>& tab : view->Buttons) {
        // The value in use is compared with the one worked out from the saved level, for each tab
        // and not just the selected one.
        const IncrementalPanelConfig& config = *tab->Config;
        SCOPED_TRACE(config.NAME->Get());
        EXPECT_EQ(config.VALUE_TO_USE->value, config.GetValuePourcentForLevel(config.Level()));
    }
    // The loop would also pass with 0 on both sides, so this asks for a value that the purchase
    // really raised.
    EXPECT_GT(view->Buttons[1]->Config->VALUE_TO_USE->value, 0) << "bought, though not the selected tab";
    EXPECT_FALSE(view->CurrentButton()->Config->AVAILABLE_SOON);
    // The 1000 coins of this launch rule out an empty purse as the reason for the hidden hand.
    EXPECT_FALSE(view->_buttonUpgradeTuto->Owner().IsActiveSelf()) << "both tabs for sale were bought once";
}

TEST_F(ProgressionTest, TheUpgradePanelShowsTheHandOfItsTabbedViewWhenItIsShown) {
    OpenScene("--level 3 --coins 1000");
    Ref<UpgradeManager> manager;
    // The lambda fills manager through its captured reference, so the pointer can be used once
    // Author has returned.
    World::Author([&manager] {
        manager = AddUpgradeButtons(AddStartScreenLayer({}, "Upgrades Layer"));
        manager->IncrementalPanelView = AddIncrementalPanel(manager->canvasGroup->Owner(), Anchor::Fill());
        // The view starts inactive, so both it and its hand must come up through Show.
        manager->IncrementalPanelView->Owner().SetActive(false);
    });
    const Ref<IncrementalPanelView> view = manager->IncrementalPanelView;
    manager->Show();
    EXPECT_TRUE(view->Owner().IsActiveInHierarchy());
    EXPECT_TRUE(view->_buttonUpgradeTuto->Owner().IsActiveSelf()) << "the first tab is for sale";
}

}  // namespace
}  // namespace Zelmor
