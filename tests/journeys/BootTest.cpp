/*
 * Launches the game and follows it from the first scene until a level is ready, then through wins,
 * losses, skips and reloads. Tests steer it with command strings given to Do, wait on a condition
 * with the driver, and read the results from the state, the recorded events or the managers
 * themselves. A second Launch in a test starts the game again on what the first one saved.
 */
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/flow/IGameManager.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/services/TXQuennet.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

class BootTest : public JourneyTest {
protected:
    // There must be a manager in the world, so call it only once the game is ready.
    static IGameManager& Manager() { return *World::FindFirst<IGameManager>(); }

    // The result is the game's own clock at the moment the services are up, not the length of the
    // wait.
    double SecondsToServices(const std::string& options) {
        Launch(options);
        driver->WaitUntil(TXQuennet::isInit, 10);
        return State()["time"];
    }
};

TEST_F(BootTest, AFreshInstallPassesItsScenesBehindTheLogoAndReportsItsFirstLevel) {
    Launch();
    // The first scene is open before the listener exists, so it is put in by hand. It is the
    // leading 0 in the order expected below.
    std::vector<int> scenes{Scenes::ActiveIndex()};
    Scenes::Loaded().Add([&scenes](int scene) { scenes.push_back(scene); });
    const auto logoIsGone = [] { return !World::FindObject("Logo"); };
    driver->WaitUntil(TXQuennet::isInit, 10);
    EXPECT_TRUE(World::FindObject("Interface Cover")) << "behind the loading canvas while the wrapper starts";
    driver->WaitUntil(logoIsGone, 20);
    EXPECT_FALSE(World::FindObject("Interface Cover"));
    EXPECT_THAT(scenes, testing::Contains(BuildScene::kInterface));
    Do("until ready");
    EXPECT_THAT(scenes, ElementsAre(0, 1, 2, 4, 3));

    const Json events = Do("events")["events"];
    const auto isBanner = [](const Json& event) { return event["name"] == "banner"; };
    EXPECT_EQ(std::ranges::count_if(events, isBanner), 1);
    // The whole event is compared, so an extra property would fail as well. The level is a text of
    // five digits.
    const Json started{{"kind", "analytics"}, {"name", "game_started"}, {"props", {{"level", "00001"}}}};
    EXPECT_EQ(std::count(events.begin(), events.end(), started), 1);
    Quit();
}

TEST_F(BootTest, TheWaitForRemoteConfigurationIsASecondShorterOffline) {
    const double online = SecondsToServices("");
    EXPECT_NEAR(online, 3.4, 0.3);
    // What both launches share cancels out in the difference, so the margin can be much tighter
    // than the 0.3 above.
    EXPECT_NEAR(online - SecondsToServices("--offline"), 1, 0.05);
}

TEST_F(BootTest, AStoppedClockDoesNotStopTheBoot) {
    Launch();
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::ActiveIndex() == BuildScene::kSettings; }, 1));
    // With the scale at 0 a wait on scaled time would never end, so the time is taken from the
    // unscaled clock below.
    Time::SetScale(0);
    ASSERT_TRUE(driver->WaitUntil(TXQuennet::isInit, 10));
    EXPECT_NEAR(Time::UnscaledNow(), 3.4, 0.3);
    EXPECT_EQ(Time::Scale(), 1) << "the services scene starts the clock again";
}

TEST_F(BootTest, OnlyAWinOrASkipMovesOnAndAReloadSavesTheLevel) {
    Launch("--level 7");
    Do("until ready; events");
    // The qualified name calls the base version and skips any override.
    Manager().IGameManager::OnSuccess();
    EXPECT_EQ(State()["phase"], "ready") << "A level that has not started cannot be won";

    Manager().ForceGameSOver();
    // The level is already lost, so this second loss must not be recorded: one fail event in all.
    Manager().OnGameOver("again");
    EXPECT_EQ(Events("progression", "fail").size(), 1U);
    EXPECT_EQ(Do("until lost 0; state")["level"], 7);
    Manager().SkipLevel();
    EXPECT_EQ(Do("until ready; state")["level"], 8);

    // The base version refuses a win before the start, as seen above, so the start is set by hand.
    Manager().SetGameHasStarted(true);
    Manager().IGameManager::OnSuccess();  // the race's own asks for a finished run
    Do("until won 0");
    Manager().ReloadLevel();
    Do("until ready; kill");
    // No level is given this time, so the 9 can only come from what was saved before the kill.
    Launch();
    EXPECT_EQ(Do("until ready; state")["level"], 9);
}

TEST_F(BootTest, AGameSceneOpenedBeforeTheBootGoesBackToTheStart) {
    Launch();
    // The boot has not run yet, so the game must return to its first scene and still become ready
    // from there.
    Scenes::Get().Open(BuildScene::kGame);
    EXPECT_TRUE(driver->WaitUntil([] { return Scenes::ActiveIndex() == BuildScene::kBoot; }, 1));
    Do("until ready");
}

}  // namespace
}  // namespace Zelmor
