#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace Zelmor {
namespace {

constexpr double kDisplayJitter = 0.03;  // of a step

}  // namespace

void FramePacer::Pass(double elapsed, double step, double maximumFrameTime) {
    // A display at the game's own rate gets exactly one frame a picture, never none and then two.
    if (std::abs(elapsed - step) < step * kDisplayJitter) elapsed = step;
    lag += std::min(elapsed, std::max(maximumFrameTime, step));
}

bool FramePacer::TakeFrame(double step) {
    if (lag < step) return false;
    lag -= step;
    return true;
}

}  // namespace Zelmor
