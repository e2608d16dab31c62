/*
 * Drives the separate service scenes for timers, sounds and device checks, and reads back their
 * texts, sound events and objects. Launching a scene a second time within a test shows what was
 * stored, such as a running countdown or the sound switch.
 */
#include "engine/scene/World.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/utilities/SUtil.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

using ServiceScenesTest = JourneyTest;

TEST_F(ServiceScenesTest, ACountdownIsTakenUpAfterARestartAndADelayShowsItsObjectOnTime) {
    Launch("--scene timers");
    Do("wait 6; tap Until tomorrow; wait 0.5");
    EXPECT_THAT(Texts(), Contains("6h"));
    Launch("--scene timers");
    Do("wait 6");
    EXPECT_THAT(Texts(), Contains("6h"));

    Do("tap Show in 3 s; wait 2.9");
    // Looked at after 2.9 and again after about 3.1 seconds, which brackets the promised three.
    EXPECT_THAT(Texts(), Not(Contains("READY!")));
    Do("wait 0.2");
    EXPECT_THAT(Texts(), Contains("READY!"));

    Do("tap End it; wait 0.1");
    EXPECT_THAT(Texts(), Contains("The countdown is over"));
    Launch("--scene timers");
    Do("wait 6");
    // Ending the countdown must be stored as well, or the relaunch would take it up again.
    EXPECT_THAT(Texts(), Not(Contains("6h")));
}

TEST_F(ServiceScenesTest, EverySoundEffectPlaysOnceTheSwitchIsOnAndTheSwitchIsKept) {
    Launch("--scene sounds");
    Do("wait 6; tap Coin; wait 0.5");
    EXPECT_THAT(Events("sound"), testing::IsEmpty()) << "sound starts off";

    Do("tap Sound; wait 0.5");
    Launch("--scene sounds");
    Do("wait 6");
    // The result is dropped on purpose: the call clears out earlier events so that the list below
    // starts with the first button.
    Events("sound");
    for (const char* button : {"Coin", "Fanfare", "Upgrade", "Key in game", "One note", "Two notes", "Three notes"}) {
        Do(std::string("tap ") + button + "; wait 0.3");
    }
    std::vector<std::string> played;
    for (const Json& event : Events("sound")) {
        // The click that comes with a button press is left out, leaving one effect per button in
        // the order tapped.
        if (event["name"] != "SOUND CLICK") played.push_back(event["name"]);
    }
    EXPECT_THAT(played,
                testing::ElementsAre("SOUND COIN", "SOUND FANFARE", "SOUND UPGRADE", "SOUND GET KEY IN GAME",
                                     "SOUND ONE NOTE UI KEY", "SOUND TWO NOTES UI KEY", "SOUND THREE NOTES UI KEY"));
}

TEST_F(ServiceScenesTest, AnOldDeviceGoesWithoutSparklesAndAFiveSecondHoldStartsTheGameAgain) {
    Launch("--scene device");
    Do("wait 6");
    EXPECT_TRUE(World::FindObject("Sparkles"));
    Launch("--scene device --system-level 25");
    Do("wait 6");
    EXPECT_FALSE(World::FindObject("Sparkles"));

    // The finger stays down across both waits: nothing may happen by 4.9 seconds, and the restart
    // must have come by 5.1.
    Do("hold 0.5 0.47; wait 4.9");
    EXPECT_EQ(State()["sceneName"], "device");
    Do("wait 0.2");
    EXPECT_LT(State()["scene"], BuildScene::kServices);
    EXPECT_TRUE(*SUtil::enableAspectRatioUtility);
    EXPECT_EQ(Do("release; until ready; state")["level"], 1);
}

}  // namespace
}  // namespace Zelmor
