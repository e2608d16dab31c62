/*
 * Leaves the game to the monkey for five minutes with each video outcome, then relaunches it to
 * see that a race can still be run to its end.
 */
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

/// The short form of the soak: scripts/soak plays hours of this.
class MonkeyTest : public JourneyTest, public testing::WithParamInterface<const char*> {};

TEST_P(MonkeyTest, LeavesNoErrorNoDebtAndARaceToStart) {
    const std::string options = fmt::format("--videos {} --seed 7", GetParam());
    Launch(options);
    for (int minute = 0; minute < 5; ++minute) EXPECT_GE(Do("monkey 60; state")["coins"], 0) << "minute " << minute;
    Quit();

    // The same options and save folder are used again, so this run starts from whatever the monkey
    // left.
    Launch(options);
    EXPECT_THAT(Do("until ready 120; race tidy")["phase"], testing::AnyOf("won", "lost"));
}

INSTANTIATE_TEST_SUITE_P(Videos, MonkeyTest, testing::Values("watch", "skip", "none"),
                         [](const auto& videos) { return std::string(videos.param); });

}  // namespace
}  // namespace Zelmor
