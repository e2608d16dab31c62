#pragma once

namespace Zelmor {

/// Turns the real time that passes into whole game frames. Times are in seconds.
class FramePacer {
public:
    /// `maximumFrameTime` is the most that is caught up at once; the rest of a long stall is dropped.
    void Pass(double elapsed, double step, double maximumFrameTime);
    /// True, once, for each frame that is due.
    bool TakeFrame(double step);
    /// How long until this much game time is due.
    double WaitFor(double gameTime) const { return lag < gameTime ? gameTime - lag : 0; }

private:
    double lag = 0;
};

}  // namespace Zelmor
