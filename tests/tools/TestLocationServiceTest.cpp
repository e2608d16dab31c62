/*
 * Runs the location component against a simulated device, with a new engine for each case, and
 * judges it by the console's text, the service's final status and how far the console has
 * scrolled.
 */
#include "engine/device/Location.h"
#include "support/EngineTest.h"
#include "tools/ScrollingTextArea.h"
#include "tools/TestSceneComponents.h"

namespace Zelmor {
namespace {

using TestLocationServiceTest = EngineTest;

TEST_F(TestLocationServiceTest, ReportsTheOutcomeAfterAtMostTwentyWaitsAndStopsOnlyAfterAReading) {
    struct Case {
        float secondsToLocate;
        bool hasReceiver;
        int waits;
        const char* ending;
        LocationStatus status;
    };
    // The outcome is looked for once a second: 18.5 seconds are over at the 19th wait, but 19.5
    // only at the 20th, which already counts as timed out although the status is Running by then.
    const Case cases[] = {
        {0, true, 0, "\n[17:00:00] Location: 48.5 2.25 35 10 1000", LocationStatus::Stopped},
        {18.5F, true, 19, "\n[17:00:19] Location: 48.5 2.25 35 10 1000", LocationStatus::Stopped},
        {19.5F, true, 20, "\n[17:00:20] Location Timed out", LocationStatus::Running},
        {1.5F, false, 2, "\n[17:00:02] Unable to determine device location", LocationStatus::Failed},
        {60, true, 20, "\n[17:00:20] Location Timed out", LocationStatus::Initializing},
    };
    for (const Case& test : cases) {
        settings.device.secondsToLocate = test.secondsToLocate;
        // The settings outlive a case, so the place set by the one before has to go.
        settings.device.location.reset();
        if (test.hasReceiver) settings.device.location = {48.5F, 2.25F, 35, 10, 1000};
        Restart();
        const auto console = Spawn<ScrollingTextArea>([](ScrollingTextArea& area) { area.height = 50; });
        Spawn<TestLocationService>()->console = console;
        // Outlasts the twenty waits of the longest case.
        RunSeconds(22);

        EXPECT_THAT(console->GetText(), testing::StartsWith("[17:00:00] Starting location service\n"));
        EXPECT_THAT(console->GetText(), testing::EndsWith(test.ending));
        // The starting line ends in one line break and each wait adds another, so 19 waits give
        // 20.
        EXPECT_EQ(std::ranges::count(console->GetText(), '\n'), test.waits + 1);
        EXPECT_EQ(Location::Status(), test.status);
        EXPECT_GT(console->scrollPosition.y, 28 * test.waits);
        EXPECT_LT(console->scrollPosition.y, kInfinity);
    }
}

}  // namespace
}  // namespace Zelmor
