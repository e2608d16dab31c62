/*
 * Plays the timers scene by taps and waits and reads the texts on screen, launching it anew to see
 * what a countdown keeps over a restart.
 */
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

using TimersSceneTest = JourneyTest;

TEST_F(TimersSceneTest, ACountdownIsTakenUpAfterARestartAndADelayShowsItsObjectOnTime) {
    Launch("--scene timers");
    Do("wait 6; tap Until tomorrow; wait 0.5");
    EXPECT_THAT(Texts(), Contains("6h"));
    Launch("--scene timers");
    Do("wait 6");
    EXPECT_THAT(Texts(), Contains("6h"));

    // The checks at 2.9 and 3.1 seconds after the tap bracket the delay of three.
    Do("tap Show in 3 s; wait 2.9");
    EXPECT_THAT(Texts(), Not(Contains("READY!")));
    Do("wait 0.2");
    EXPECT_THAT(Texts(), Contains("READY!"));

    Do("tap End it; wait 0.1");
    EXPECT_THAT(Texts(), Contains("The countdown is over"));
    Launch("--scene timers");
    Do("wait 6");
    EXPECT_THAT(Texts(), Not(Contains("6h")));
}

}  // namespace
}  // namespace Zelmor
