/*
 * Checks the speed factor that follows from a lead and the progress of the race, first for a plain
 * band and then for bands made from a streak.
 */
#include <gtest/gtest.h>

#include "race/racers/RubberBand.h"

namespace Zelmor {
namespace {

TEST(RubberBandTest, HurriesWhenBehindAndWaitsWhenAheadUntilTheHomeStretch) {
    struct Case {
        float lead, progress, coefficient;
    };
    const RubberBand band{.homeStretch = 0.9F};
    // At 0.9, where the home stretch begins, a racer 8 behind no longer hurries, but one 4 ahead
    // still waits at 0.95.
    for (const Case& at : {Case{-8, 0.5F, 2},
                           {-5, 0.5F, 1.6F},
                           {-3, 0.5F, 1},
                           {4, 0.5F, 0.95F},
                           {50, 0.5F, 0.5F},
                           {-8, 0.9F, 1},
                           {1.5F, 0.9F, 1},
                           {4, 0.9F, 0.95F}}) {
        EXPECT_FLOAT_EQ(band.SpeedCoefficient(at.lead, at.progress), at.coefficient) << at.lead << ' ' << at.progress;
    }
}

TEST(RubberBandTest, FollowsThePlayersStreak) {
    struct Case {
        int streak;
        bool startsFast;
        float progress, whenLevel;
    };
    // The negative streaks fit 0.04 off per step: 5 give 0.8 and 2 give 0.92. A streak of 5 that
    // starts fast has 1.1 at 0.4 and is back to 1 by 0.5.
    for (const Case& at : {Case{-5, true, 0, 0.8F},
                           {-2, false, 0, 0.92F},
                           {3, true, 0, 1},
                           {5, false, 0, 1},
                           {5, true, 0.4F, 1.1F},
                           {5, true, 0.5F, 1}}) {
        const RubberBand band = RubberBand::ForStreak(at.streak, at.startsFast, at.progress);
        EXPECT_FLOAT_EQ(band.SpeedCoefficient(0, at.progress), at.whenLevel) << at.streak << ' ' << at.progress;
    }
}

}  // namespace
}  // namespace Zelmor
