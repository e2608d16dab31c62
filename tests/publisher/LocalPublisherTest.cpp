/*
 * Drives the local publisher with different kinds of ad viewer and checks its callbacks, its cards
 * and the analytics file it writes. Each callback adds a line to one shared list, so a test can
 * compare both the results and their order. Time passes only through the frames and seconds that a
 * test runs, which lets it check that nothing is reported inside the call that asked for it.
 */
#include <fstream>

#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "publisher/Analytics.h"
#include "publisher/local/LocalPublisher.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LocalPublisherTest : public EngineTest {
protected:
    void Start(AdViewer viewer) {
        // The fixture's own publisher is let go before the local one takes over. The list is
        // cleared after two frames and the loaded event subscribed to only then, so the tests hear
        // nothing of the start itself. A test may call this again for another viewer.
        publisher.reset();
        local.emplace(saveFolder.Path(), viewer);
        RunFrames(2);
        heard.clear();
        Publisher::RewardedVideoLoaded().Add(Hear("loaded"));
    }

    Publisher::ResultCallback Hear(const std::string& name) {
        // The callback captures the fixture, so it must not be called after the test has ended. A
        // result reads like "watched true".
        return [this, name](bool result) { heard.push_back(fmt::format("{} {}", name, result)); };
    }

    void Tap(std::string_view label) {
        const std::vector<ReachableControl> controls = ReachableControls();
        const auto control = std::ranges::find(controls, label, &ReachableControl::label);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_NE(control, controls.end()) << label;
        Input::Get().QueueDown(0, control->screenRect.Center());
        Input::Get().QueueUp(0, control->screenRect.Center());
        RunFrames(4);
    }

    std::vector<std::string> AnalyticsLines() const {
        std::ifstream file(saveFolder.Path() / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    std::optional<LocalPublisher> local;
    std::vector<std::string> heard;
};

TEST_F(LocalPublisherTest, InitFinishedReachesALateSubscriberOnceOnALaterFrame) {
    Start(AdViewer::Watches);
    Publisher::OnInitFinished(Hear("init"));
    // Even an update straight after the subscription must not call back; the frames that follow
    // do.
    local->Update();
    EXPECT_THAT(heard, IsEmpty());
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("init true"));
}

TEST_F(LocalPublisherTest, AVideoCallsBackOnceAndThenAnotherLoads) {
    const std::vector<std::pair<AdViewer, std::vector<std::string>>> cases{
        {AdViewer::Watches, {"watched true", "loaded true"}},
        {AdViewer::Skips, {"watched false", "loaded true"}},
        {AdViewer::HasNoVideos, {"watched false", "loaded false"}}};
    for (const auto& [viewer, expected] : cases) {
        Start(viewer);
        Publisher::ShowRewardedVideo(Hear("watched"), "Test");
        // The callback must not run within the call that shows the video.
        EXPECT_THAT(heard, IsEmpty());
        RunSeconds(4);
        EXPECT_EQ(heard, expected);
        EXPECT_THAT(VisibleTexts(), IsEmpty());
    }
}

TEST_F(LocalPublisherTest, APlayerIsRewardedOnlyForClosingAfterTheEnd) {
    Start(AdViewer::Player);
    Publisher::ShowRewardedVideo(Hear("first"), "Test");
    // Asked for while the first video is still open. It is not refused but has its turn after the
    // first, as the order of the results shows.
    Publisher::ShowRewardedVideo(Hear("second"), "Test");
    RunSeconds(2.8F);
    Tap("SKIP");
    // Ten seconds bring the second video to its end, yet it reports nothing until the player
    // closes it.
    RunSeconds(10);
    EXPECT_THAT(heard, ElementsAre("first false", "loaded true"));
    Tap("CLOSE");
    EXPECT_THAT(heard, ElementsAre("first false", "loaded true", "second true", "loaded true"));
}

TEST_F(LocalPublisherTest, ACardOutlastsAPauseASceneSwapAndTheLossOfEveryObject) {
    Start(AdViewer::Watches);
    Scenes::Register(0, "empty", [] {});
    Publisher::ShowRewardedVideo(Hear("watched"), "Test");
    // With the time scale at zero, the card can reach its end only if it doesn't count scaled
    // time.
    Time::SetScale(0);
    Scenes::Load(0);
    RunSeconds(1);
    World::Get().DestroyTrees(World::Roots());
    RunSeconds(1);
    EXPECT_THAT(VisibleTexts(), Contains("PLACEHOLDER AD"));
    // Brings the total to 3.1 seconds since the video was asked for.
    RunSeconds(1.1F);
    EXPECT_THAT(heard, Contains("watched true"));
}

TEST_F(LocalPublisherTest, InterstitialsAreRareAndNeedANetwork) {
    Start(AdViewer::Watches);
    const auto request = [this](const std::string& name, bool ignoreConditions) {
        Publisher::ShowInterstitial(Hear(name), ignoreConditions);
        // Gives each request time to report before the next, so "at once" comes two seconds after
        // "later" was asked for.
        RunSeconds(2);
    };
    request("at launch", false);
    RunSeconds(240);
    request("later", false);
    request("at once", false);
    request("forced", true);
    Device::Get().SetOnline(false);
    // Ignoring the conditions doesn't help without a network.
    request("offline", true);
    EXPECT_THAT(heard, ElementsAre("at launch false", "later true", "at once false", "forced true", "offline false"));
}

TEST_F(LocalPublisherTest, AnalyticsKeepTheirTypesAndOrderUntilConsentIsWithdrawn) {
    Start(AdViewer::Player);
    // The keys are out of alphabetical order to show that theirs is kept. The text begins with a
    // digit but must stay a string, and its byte 0xFF, which is not valid UTF-8, is written as the
    // replacement character.
    Publisher::TrackCustomEvent("Transaction", {{"z", 3}, {"a", "3\n\xFF"}, {"m", true}, {"f", 2.5F}}, "custom");
    ProgressionAnalytics::Send(ProgressionStatus::Fail, "1.0", "00007", 12);
    Publisher::ShowConsentSettings([this] { heard.emplace_back("closed"); });
    RunFrames(2);
    Tap("STATISTICS: ON");
    Tap("CLOSE");
    // Statistics were switched off above, so this event must not reach the file.
    Publisher::TrackCustomEvent("Unrecorded");

    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_THAT(AnalyticsLines(),
                ElementsAre(R"({"kind":"analytics","name":"Transaction","props":{"z":3,"a":"3\n�","m":true,"f":2.5},)"
                            R"("type":"custom","providers":["publisher"]})",
                            R"({"kind":"progression","name":"fail","props":{"version":"1.0","level":"00007",)"
                            R"("score":12},"providers":["progression"]})"));
}

TEST_F(LocalPublisherTest, TheAnalyticsFileIsBoundedAndAFailureIsLoggedOnce) {
    AnalyticsFile file(saveFolder.Path(), 100);
    // The digits of 0 to 499 alone make 10 + 180 + 1200 = 1390 bytes, far more than the two files
    // of 100 can hold, so old lines must go while the newest stays.
    for (int line = 0; line < 500; ++line) file.Append(std::to_string(line));
    EXPECT_EQ(AnalyticsLines().back(), "499");
    for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(saveFolder.Path() / name), 100U);
    }

    const ExpectedLog warning("cannot be written");
    AnalyticsFile lost(saveFolder.Path() / "gone", 100);
    lost.Append("one");
    lost.Append("two");
    // Both appends fail, but only one warning may be logged.
    EXPECT_EQ(warning.Count(), 1);
}

}  // namespace
}  // namespace Zelmor
