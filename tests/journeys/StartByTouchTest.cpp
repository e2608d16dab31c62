/*
 * With start by touch, a tap on a button must act on that button alone and leave the race waiting,
 * while a touch on the open screen starts it. Finishing the level brings back the start button.
 */
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

using StartByTouchTest = JourneyTest;

TEST_F(StartByTouchTest, ATouchOnTheOpenScreenStartsTheRaceAndATapOnAButtonIsThatButtonsAlone) {
    Launch("--level 3 --start-by-touch --portions planks_9");
    Do("until ready; wait 1");
    EXPECT_THAT(Buttons(), Not(Contains("Start")));
    Do("tap Shop; wait 1");
    EXPECT_EQ(State()["phase"], "ready");
    EXPECT_THAT(Buttons(), Contains("Close")) << "the shop is open";

    Do("tap Close; wait 1; hold 0.5 0.5; wait 0.1; release; until racing 10; until won 120; advance; wait 1");
    EXPECT_THAT(Buttons(), Contains("Start")) << "a level's end turns the start button back on";
}

}  // namespace
}  // namespace Zelmor
