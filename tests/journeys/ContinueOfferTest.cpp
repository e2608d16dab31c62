/*
 * Plays the continue offer through scripted taps and waits, then checks the texts and buttons on
 * screen or the answers given to a callback. The first and last tests open a scene made for the
 * offer; the middle one asks for it after a lost race.
 */
#include "support/JourneyTest.h"
#include "ui/IMenuManager.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;
using ContinueOfferTest = JourneyTest;

TEST_F(ContinueOfferTest, EveryRoadAnswersExactlyOnce) {
    struct Road {
        const char* videos;
        const char* script;
        const char* answers;
    };
    constexpr const char* kYes = "Continued 1, refused 0";
    constexpr const char* kNo = "Continued 0, refused 1";
    // Yes alone answers nothing: in the row that ends at 0 and 0 the video was watched, but nobody
    // tapped Countdown.
    for (const Road& road : {
             Road{"watch", "tap Offer", kNo},
             Road{"watch", "tap Offer; wait 2.5; tap No", kNo},
             Road{"none", "tap Offer", kNo},
             Road{"skip", "tap Offer; wait 1; tap Yes", kNo},
             Road{"watch", "tap Offer; wait 1; tap Yes", "Continued 0, refused 0"},
             Road{"watch", "tap Offer; wait 1; tap Yes; wait 4; tap Countdown; tap Countdown", kYes},
             Road{"watch", "tap CountsDown; tap Offer; wait 1; tap Film", kYes},
             Road{"watch", "tap Offer; wait 4; tap Offer; wait 1; tap Yes; wait 4; tap Countdown",
                  "Continued 1, refused 1"},
         }) {
        Launch(fmt::format("--scene continue --videos {}", road.videos));
        // The long closing wait lets an untouched offer run out and gives a second, unwanted
        // answer time to be counted.
        Do(fmt::format("wait 0.1; {}; wait 10", road.script));
        EXPECT_THAT(Texts(), Contains(road.answers)) << road.script;
    }
}

TEST_F(ContinueOfferTest, TheGameOverPanelMakesTheOfferOnlyOnce) {
    Launch("--level 3 --portions wall_2");
    Do("until ready; race idle; until lost 0; wait 2");
    const auto answers = std::make_shared<std::vector<bool>>();
    const auto offer = [answers] { IMenuManager::ShowPopupContinue([answers](bool yes) { answers->push_back(yes); }); };
    offer();
    Do("wait 1; tap Yes; wait 4; tap Countdown; wait 2");
    // No frame is driven after this call, so the refusal must arrive within it.
    offer();
    EXPECT_THAT(*answers, testing::ElementsAre(true, false));
}

TEST_F(ContinueOfferTest, NoComesLateAndTheCountdownIsSeen) {
    Launch("--scene continue");
    Do("wait 0.1; tap Offer; wait 1.8");
    EXPECT_THAT(Buttons(), Not(Contains("No")));
    Do("tap Yes; wait 4");
    EXPECT_THAT(Texts(), Contains("Tap to continue"));
    // The looks fall at 0.45, 1.05 and 1.65 s, one inside each count.
    Do("tap Countdown; wait 0.45");
    for (const char* count : {"3", "2", "1"}) {
        EXPECT_THAT(Texts(), Contains(count));
        Do("wait 0.6");
    }
}

}  // namespace
}  // namespace Zelmor
