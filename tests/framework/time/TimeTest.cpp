/*
 * Checks day and session counts, timers, delays and countdowns against a clock that the tests set.
 * The fixture spawns a time manager at once; RelaunchAt sets the launch time before it restarts
 * and then spawns a new manager, so each relaunch counts as one more session. A countdown keeps
 * its state in BinaryPrefs under its buttonKey, which is how it goes on in the next run.
 */
#include "engine/canvas/text/Text.h"
#include "engine/device/Calendar.h"
#include "framework/storage/BinaryPrefs.h"
#include "framework/time/Delay.h"
#include "framework/time/TimeManager.h"
#include "framework/time/UICountdown.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class SteppedTimeManager : public TimeManager {
public:
    void PhysicsStep() override { ONFixedUpdate(); }
};

class TimeTest : public EngineTest {
protected:
    TimeTest() { Spawn<SteppedTimeManager>(); }

    void RelaunchAt(DateTime now) {
        settings.calendar.launchTime = now;
        Restart();
        Spawn<SteppedTimeManager>();
    }

    static std::array<int, 3> Counts() {
        return {BinaryPrefs::GetInt("TimeManager_DayCount"), BinaryPrefs::GetInt("TimeManager_SessionCount"),
                BinaryPrefs::GetInt("TimeManager_DailySessionCount")};
    }

    Ref<UICountdown> SpawnCountdown() {
        const auto countdown = Spawn<UICountdown>([this](UICountdown& made) {
            made.buttonKey = "Gift";
            made.countdownDisplayText = made.Owner().AddComponent<Text>();
            made.OnCountdownEnded.Add([this] { ++ends; });
        });
        RunFrames(1);
        return countdown;
    }

    int ends = 0;
};

TEST_F(TimeTest, DaysAndSessionsAreCounted) {
    EXPECT_EQ(Counts(), (std::array{1, 1, 1}));
    EXPECT_EQ(BinaryPrefs::GetDouble("TimeManager_LastDay"), 46091.75);
    RelaunchAt({2026, 3, 10, 23, 59});
    EXPECT_EQ(Counts(), (std::array{1, 2, 2}));
    // Only two minutes have passed, but midnight lies between them: the date decides, not the
    // hours gone by. The last relaunch sets the clock back to an earlier day, and that counts as a
    // new day as well.
    RelaunchAt({2026, 3, 11, 0, 1});
    EXPECT_EQ(Counts(), (std::array{2, 3, 1}));
    RelaunchAt({2026, 3, 1});
    EXPECT_EQ(Counts(), (std::array{3, 4, 1}));
}

TEST_F(TimeTest, ATimerStartedTwiceRunsAtItsOwnSpeedAndStopsOnce) {
    Timer timer(1);
    timer.Stopped.Add([this](Timer&) { ++ends; });
    timer.Start();
    timer.Start();
    RunSeconds(0.75F);
    // If the second Start made the timer run twice over, 1.5 seconds would have gone by here.
    EXPECT_NEAR(timer.Past(), 0.75F, 0.01F);
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer.Past(), 0);
}

TEST_F(TimeTest, ADelaySwitchesItsObjectsAtItsEndUnlessItWasDestroyed) {
    const auto spawnDelayFor = [](const Ref<SceneObject>& object) {
        return Spawn<DelaySceneObjectActivation>([&](DelaySceneObjectActivation& delay) {
            delay.delay = 1;
            delay.sceneObjects = {object};
        });
    };
    const auto shown = SceneObject::Create("Shown");
    const auto abandoned = SceneObject::Create("Abandoned");
    spawnDelayFor(shown);
    // Destroyed halfway through its delay of 1, this one never switches its object back on.
    Destroy(spawnDelayFor(abandoned), 0.5F);
    RunSeconds(0.9F);
    EXPECT_FALSE(shown->IsActiveSelf());
    RunSeconds(0.2F);
    EXPECT_TRUE(shown->IsActiveSelf());
    EXPECT_FALSE(abandoned->IsActiveSelf());
}

TEST_F(TimeTest, CountdownTextsRoundUpToTheLargestUnit) {
    // Larger units round up: 26 hours give 2 days, 90 minutes give 2h and 61 seconds give 2m. At
    // one second or less the text is empty.
    const std::pair<double, const char*> cases[] = {
        {26 * 3600, "2days"}, {48 * 3600, "2days"}, {90 * 60, "2h"}, {61, "2m"}, {30, "30s"}, {1, ""}, {-50, ""}};
    const DateTime now = Calendar::Now();
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeManager::Instance()->GetCountdownDisplayValue(now, now.AddSeconds(seconds)), text);
    }
}

TEST_F(TimeTest, ACountdownGoesOnAfterARestartAndEndsOnce) {
    Ref<UICountdown> countdown = SpawnCountdown();
    countdown->AddSeconds(65);
    countdown->StartCountdown();

    RelaunchAt({2026, 3, 10, 18, 1});
    countdown = SpawnCountdown();
    // 65 seconds from 18:00 end at 18:01:05, so about five are left at 18:01.
    EXPECT_EQ(countdown->countdownDisplayText->GetText(), "4s");
    // The countdown is already running again after the relaunch, and this second start must not
    // lead to a second end.
    countdown->StartCountdown();
    RunSeconds(8);
    EXPECT_EQ(ends, 1);

    // A stored text that is no time counts as no countdown, and does not fire the end event.
    BinaryPrefs::SetString("Gift", "tomorrow");
    EXPECT_FALSE(SpawnCountdown()->IsCountdownRunning());
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Zelmor
