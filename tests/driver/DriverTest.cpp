/*
 * Tests the driver through the same text commands that a script would send, launching a game with
 * command-line options in each test but the last. They pin down what scripts rely on: failed
 * commands change nothing, time and input obey the focus, and the same seed repeats a run. The
 * last test checks the duration summary alone.
 */
#include <fstream>

#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/storage/StoredSettings.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using DriverTest = JourneyTest;

TEST_F(DriverTest, ABadCommandFailsWithoutActing) {
    Launch("--scene empty");
    const Json before = State();
    // Covers an unknown name, missing, malformed and surplus arguments, values out of range, a
    // control that is not there and a file that cannot be written.
    for (const char* command : {"fly", "wait", "wait -1", "wait nan", "wait 1 2", "wait 1s", "tap 2 0.5", "tap Nothing",
                                "drag 0 0 1 1", "until over", "focus 2", "shot /no/such/folder.png"}) {
        EXPECT_EQ(Try(command)["ok"], false) << command;
    }
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(driver->IsClean());
}

TEST_F(DriverTest, TheCalendarMovesWithTheFramesAndJumps) {
    Launch("--scene empty --now 2026-12-31T23:59:00");
    // The first timing clears the count, so the launch frame is left out. The jump runs no frames:
    // 30 s at 60 a second are the 1800, while the calendar moves 90 s.
    Do("timing; wait 30; clock +60");
    EXPECT_EQ(Calendar::Now().ToString(), "2027-01-01 00:00:30");
    EXPECT_EQ(Do("timing")["frames"], 1800);
}

TEST_F(DriverTest, InTheBackgroundOnlyTheCalendarMoves) {
    Launch("--level 5");
    Do("until ready; tap Start; until racing; wait 1; timing");
    const Json before = State();
    const DateTime leftAt = Calendar::Now();
    Do("focus 0; wait 7200");
    // Even a failed wait moves the calendar: 7200 and 10 seconds make the 7210 below.
    EXPECT_EQ(Try("until won 10")["ok"], false);
    EXPECT_EQ(Do("focus 1; timing")["frames"], 0);
    EXPECT_EQ((Calendar::Now() - leftAt).TotalSeconds(), 7210);
    EXPECT_EQ(State()["racers"], before["racers"]);
    EXPECT_EQ(State()["phase"], "racing");
}

TEST_F(DriverTest, AHeldFingerStaysThroughATapButNotThroughALossOfFocus) {
    Launch("--scene empty --size 200x400");
    Do("hold 0.25 0.5; tap 0.9 0.9");
    ASSERT_EQ(Input::Fingers().size(), 1U);
    // A quarter of 200 and half of 400 pixels; the tap used another finger and left this one
    // alone.
    EXPECT_EQ(Input::Fingers()[0].position, Vector2(50, 200));
    Do("focus 0; focus 1; wait 0.1");
    EXPECT_FALSE(Input::IsTouched());
    Do("hold");
    EXPECT_TRUE(Input::IsTouched());
}

TEST_F(DriverTest, AQuitSavesAndAKillDoesNot) {
    Launch("--scene empty");
    StoredSettings::SetInt("n", 1);
    Launch("--scene empty");
    StoredSettings::SetInt("n", 2);
    Do("kill");
    Launch("--scene empty");
    // The 1 survived a relaunch, while the 2 set before the kill is lost.
    EXPECT_EQ(StoredSettings::GetInt("n"), 1);
}

TEST_F(DriverTest, EventsComeOnceInOrderAndALoggedErrorSpoilsTheRun) {
    const ExpectedLog error("broken");
    Launch("--scene empty");
    Haptics::Play(HapticKind::Success);
    Log::Error("broken");
    EXPECT_EQ(Do("events")["events"], Json::parse(R"([{"kind": "haptic", "name": "Success", "props": {}},
                                                      {"kind": "log", "name": "broken", "props": {"level": "error"}}])"));
    // Taking the events empties the queue, so a second call finds none.
    EXPECT_TRUE(Do("events")["events"].empty());
    EXPECT_FALSE(driver->IsClean());
}

TEST_F(DriverTest, AnAdCardBlocksWhatIsUnderItAndClosesAsTheOptionSays) {
    for (const auto& [videos, result] : {std::pair{"watch", "Watched"}, {"skip", "Not watched"}}) {
        Launch(fmt::format("--scene publisher --videos {}", videos));
        Do("wait 0.1; tap video; wait 0.5");
        // While the card is up, no button beneath it can be reached.
        EXPECT_THAT(Buttons(), testing::IsEmpty());
        Do("wait 3");
        EXPECT_THAT(Texts(), testing::Contains(result));
    }
}

TEST_F(DriverTest, TheSameSeedGivesTheSameMonkey) {
    const auto play = [this](int seed) {
        Launch(fmt::format("--scene publisher --seed {}", seed));
        return Do("monkey 60; events");
    };
    const Json first = play(5);
    EXPECT_EQ(play(5), first);
    // Without this, a monkey that ignored its seed would pass.
    EXPECT_NE(play(6), first);
}

TEST_F(DriverTest, AShotIsAPictureOfTheScreen) {
    Launch("--scene publisher --size 90x160");
    // The space in the name checks that the rest of the line is taken as one path.
    const std::filesystem::path path = saveFolder.Path() / "a shot.png";
    Do("shot " + path.string());
    std::ifstream file(path, std::ios::binary);
    const Bitmap picture = Bitmap::Decode(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {})).value();
    EXPECT_EQ(picture.PixelSize(), Size(90, 160));
    // Comparing rows near both edges catches a picture that is upside down.
    EXPECT_LT(picture.At(1, 1).b, picture.At(1, 158).b) << "The dark banner belongs at the bottom";
}

TEST(DurationsTest, TheSlowestHundredthIsLeftOutOfThePercentile) {
    Durations durations;
    // The samples run from 0.01 to 9.95, then five of 500. These are only half a percent, so the
    // 99th percentile stays near the 990th sample, 9.90, and only the maximum shows them.
    for (int sample = 1; sample <= 1000; ++sample) durations.Add(sample <= 995 ? sample / 100.0 : 500);
    EXPECT_NEAR(durations.Summary()["p99"].get<double>(), 9.9, 0.2);
    EXPECT_EQ(durations.Summary()["max"], 500);
}

}  // namespace
}  // namespace Zelmor
