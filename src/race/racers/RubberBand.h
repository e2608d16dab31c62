#pragma once

namespace Zelmor {

/// Scales an opponent's speed so that it catches up when behind and waits when ahead.
struct RubberBand {
    /// The band of an opponent that eases off against a player on a losing streak, and that, if it `startsFast`,
    /// presses one on a full winning streak through the first half of the race.
    static RubberBand ForStreak(int streak, bool startsFast, float playerProgress);

    float strength = 1;        // also the coefficient when level with the player
    float homeStretch = 0.8F;  // the player's progress from which nobody catches up

    /// `lead` is the opponent's distance less the player's.
    float SpeedCoefficient(float lead, float playerProgress) const;
};

}  // namespace Zelmor
