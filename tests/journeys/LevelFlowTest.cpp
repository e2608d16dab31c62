/*
 * Follows a level from its start to the reload and checks the order of its turns, the fade's cover
 * at each, and the events that leave the game. Listeners fill the turns and covers while a
 * scripted race runs, and the test reads them afterwards. Enter has to come before Watch, so that
 * the turns begin with the race under test.
 */
#include <fmt/core.h>

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "driver/race/RaceStart.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/flow/FadeManager.h"
#include "framework/flow/IGameManager.h"
#include "framework/services/TXQuennet.h"
#include "items/skins/Skin.h"
#include "items/skins/SkinManager.h"
#include "race/RaceTest.h"
#include "support/ExpectedLog.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

constexpr const char* kShortTrack = "planks_9";
constexpr const char* kDeadlyGap = "planks_12,gap_6,planks_6";
constexpr int kLevel = 12;  // as `RaceTest` starts

/// The fade's cover, as a player would see it at one moment.
struct Cover {
    // No expected cover has this alpha, so one that no listener filled matches none of them.
    float alpha = -1;
    bool blocksTouches = false;

    bool operator==(const Cover&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Cover& cover) {
        return out << "alpha " << cover.alpha << (cover.blocksTouches ? ", blocking" : ", letting touches through");
    }
};

Cover CoverNow() {
    const CanvasGroup& group = *FadeManager::instance->canvasHidder;
    // An inactive fade counts as alpha 0 whatever its group still holds. The blocking flag is
    // taken as it is, so it must be cleared too before the cover equals kNone.
    return {group.Owner().IsActiveSelf() ? group.alpha : 0, group.blocksRaycasts};
}

constexpr Cover kOpaque{1, true};
constexpr Cover kFlash{0.5F, false};
constexpr Cover kNone{0, false};

/// Follows the turns of a level from an object that outlives the reloads.
class LevelFlowTest : public RaceTest {
protected:
    void Watch() {
        const auto watcher = SceneObject::Create("Watcher");
        watcher->KeepAcrossLoads();
        const auto& channels = Authored<FlowChannels>();
        Listen(watcher, channels.gameHasStartedEvent).Add([this](bool started) {
            // The flag is read while the event is being raised, which records their order:
            // "started true (flag false)" means that listeners hear of the start before the shared
            // flag changes.
            turns.push_back(
                fmt::format("started {} (flag {})", started, Authored<SharedValues>().gameHasStarted->value));
        });
        Listen(watcher, channels.levelCompletedEvent).Add([this](int level, bool won, int /*score*/) {
            turns.push_back(fmt::format("{} {}", won ? "won" : "lost", level));
            atEnd = CoverNow();
        });
        Listen(watcher, channels.onMainSceneWillBeReload).Add([this] {
            turns.emplace_back("reloading");
            atReload = CoverNow();
        });
        Scenes::Loaded().Add([this](int scene) {
            turns.push_back(fmt::format("scene {}", scene));
            atLoad = CoverNow();
        });
    }

    /// The names of what left the game, of the kinds that tell the flow, since the last look.
    std::vector<std::string> Told() {
        std::vector<std::string> told;
        const Json events = Do("events")["events"];
        for (const Json& event : events) {
            const std::string name = event["name"];
            if (event["kind"] == "analytics") told.push_back(name);
            // An ad without a "shown" property counts as shown; only an explicit false adds the
            // suffix.
            if (event["kind"] == "ad") told.push_back(name + (event["props"].value("shown", true) ? "" : " not shown"));
            if (event["kind"] == "progression") told.push_back("progression " + name);
        }
        return told;
    }

    std::vector<std::string> turns;
    Cover atEnd, atReload, atLoad;
};

TEST_F(LevelFlowTest, AWonLevelIsLeftBehindAnOpaqueFadeAndAnInterstitialForTheNextOne) {
    Enter(kShortTrack);
    Do("wait 240");  // an interstitial is due from then on
    Watch();
    // Drops what was told while entering and waiting, so the next look covers the race alone.
    Told();
    EXPECT_EQ(Do("race tidy")["level"], kLevel + 1) << "A win stores the next level at once";
    EXPECT_EQ(atEnd, kNone);
    // Other events may come along, so this asks for a superset, while the turns below must match
    // in full and in order.
    EXPECT_THAT(Told(), testing::IsSupersetOf({"game_finished", "progression complete"}));

    Do("advance");
    EXPECT_EQ(atReload, kOpaque);
    EXPECT_EQ(atLoad, kOpaque);
    EXPECT_THAT(
        turns, ElementsAre("started true (flag false)", "started false (flag true)", "won 12", "reloading", "scene 3"));
    EXPECT_THAT(Told(), testing::IsSupersetOf({"interstitial", "game_started", "progression start"}));
    Do("wait 1");
    EXPECT_EQ(CoverNow(), kNone);
    // The win has already stored 13, and the advance must not add another level.
    EXPECT_EQ(State()["level"], kLevel + 1);
}

TEST_F(LevelFlowTest, ALostLevelFlashesAndIsPlayedAgainWithoutTellingThePublisherItEnded) {
    Enter(kDeadlyGap);
    Watch();
    Told();
    EXPECT_EQ(Do("race idle")["phase"], "lost");
    EXPECT_EQ(atEnd, kFlash) << "The flash lets the end screen take touches";
    const std::vector<std::string> told = Told();
    EXPECT_THAT(told, testing::Contains("progression fail"));
    EXPECT_THAT(told, testing::Not(testing::Contains("game_finished")));

    Do("advance");
    EXPECT_EQ(atLoad, kOpaque);
    EXPECT_THAT(turns, ElementsAre("started true (flag false)", "started false (flag true)", "lost 12", "reloading",
                                   "scene 3"));
    // This test leaves out the 240 s wait of the won level, so the advance comes too early for an
    // ad.
    EXPECT_THAT(Told(), testing::Contains("interstitial not shown")) << "None is due yet, and the reload goes on";
    EXPECT_EQ(State()["level"], kLevel);
}

TEST_F(LevelFlowTest, TheDevelopersGameOverLosesTheLevel) {
    Enter(kShortTrack);
    Watch();
    StartRace(*driver);
    // The loss is called for directly in a running race, with no bot failing the track. It must
    // still be reported as a loss of level 12 and leave that level to be played again.
    World::FindFirst<IGameManager>()->ForceGameSOver();
    EXPECT_THAT(turns, testing::Contains("lost 12"));
    EXPECT_EQ(Do("until lost 1; state")["level"], kLevel);
}

TEST_F(LevelFlowTest, ASkinSentOnTheSkinChannelIsLoggedByName) {
    Enter(kShortTrack);
    const Ref<Skin> skin = SkinManager::Instance()->GetSkins().back();
    // Declared before the raise, so the expectation is in place when the message is written.
    const ExpectedLog logged("IGameManager ---> OnSkinUpdated : " + skin->name);
    Authored<FlowChannels>().skinUpdated->Raise(skin);
}

TEST_F(LevelFlowTest, TheCrossPromotionShowsFromTheFourthToTheNinthLevelSinceLaunchUntilTheStart) {
    Launch();
    Do("until ready");
    const Ref<GlobalInt>& played = Authored<SharedValues>().levelsPlayed;
    // Each number is the count before the reload, which adds one. So 3 and 8 stand for the fourth
    // and the ninth level, the first and last to show the promotion, while 2 and 9 lie just
    // outside.
    for (const auto& [playedBefore, shows] :
         {std::pair{2, false}, {3, true}, {8, true}, {9, false}, {3, true}}) {  // the last for the start to hide
        // Hides what the last round may have left up, and the look after it drops the events of
        // doing so. A "shown" event can then come only from this round's reload.
        TXQuennet::HideCrossPromo();
        Told();
        played->value = playedBefore;
        World::FindFirst<IGameManager>()->ReloadLevel();
        Do("wait 1; until ready");
        // Value turns the matcher into a bool, so one check serves the rounds that show the
        // promotion and those that do not.
        EXPECT_EQ(testing::Value(Told(), testing::Contains("cross_promo_shown")), shows) << playedBefore;
        EXPECT_EQ(played->value, playedBefore + 1);
    }
    StartRace(*driver);
    EXPECT_THAT(Told(), testing::Contains("cross_promo_hidden"));
}

}  // namespace
}  // namespace Zelmor
