#pragma once

#include <cstdint>

namespace Zelmor {

/// Measures pictures a second: over the last half second, and on average over the level once the rate has first
/// dropped.
class FrameRateMeter {
public:
    void StartLevel();
    /// Once per game frame, for as long as there is something to measure; a break is left out.
    void Sample();

    int CurrentFps() const { return currentFps; }
    /// The latest average over a level, or the current rate while there is none.
    int AverageFps() const { return lastSceneAvgFps > 0 ? lastSceneAvgFps : currentFps; }
    void ForgetAverage() { lastSceneAvgFps = 0; }

private:
    void RestartWindow(double end);
    void UpdateAverage();

    double levelStart = 0;
    double windowEnd = 0;
    std::int64_t picturesSeen = 0;
    int picturesInWindow = 0;
    int picturesInLevel = 0;
    int currentFps = 0;
    int lastSceneAvgFps = 0;
    bool startAvg = false;
};

}  // namespace Zelmor
