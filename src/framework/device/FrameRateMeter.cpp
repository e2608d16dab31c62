/*
 * Counts the samples at which the device's picture counter has moved. A window closed every half
 * second gives the current rate; after the first drop, the level's pictures divided by its time
 * give the average. `StartLevel` belongs before the sampling, as it sets the clock for both.
 */
#include "framework/device/FrameRateMeter.h"

#include <utility>

#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace Zelmor {
namespace {

constexpr double kMeasurePeriod = 0.5;  // seconds
constexpr double kSecondsBeforeAveraging = 2;

}  // namespace

void FrameRateMeter::StartLevel() {
    levelStart = Time::UnscaledNow();
    startAvg = false;
    RestartWindow(levelStart + kMeasurePeriod);
}

void FrameRateMeter::Sample() {
    const double now = Time::UnscaledNow();
    // After a break longer than a whole period the unfinished window is dropped, as closing it
    // would report too low a rate.
    if (now > windowEnd + kMeasurePeriod) RestartWindow(now + kMeasurePeriod);

    // A game frame is followed by at most one picture: more than that were drawn during a break.
    const bool wasDrawn = std::exchange(picturesSeen, Device::PictureCount()) != Device::PictureCount();
    if (wasDrawn) {
        ++picturesInWindow;
        ++picturesInLevel;
    }
    if (now > windowEnd) {
        // 15 pictures in a window of half a second make 30 a second.
        const int previousFps = std::exchange(currentFps, ToInt(picturesInWindow / kMeasurePeriod));
        if (currentFps < previousFps) startAvg = true;
        RestartWindow(windowEnd + kMeasurePeriod);
    }
    UpdateAverage();
}

void FrameRateMeter::RestartWindow(double end) {
    windowEnd = end;
    picturesInWindow = 0;
}

void FrameRateMeter::UpdateAverage() {
    const double seconds = Time::UnscaledNow() - levelStart;
    if (startAvg && seconds > kSecondsBeforeAveraging) {
        lastSceneAvgFps = ToInt(picturesInLevel / seconds);
    } else {
        // Until averaging begins, the count is rewritten as if the current rate had held since the
        // level's start: 3 seconds at 60 make 180.
        picturesInLevel = ToInt(seconds * currentFps);
    }
}

}  // namespace Zelmor
