#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Zelmor {

/// The figure's animator states, reached by `Authored<FigureClips>()`. Beside those listed by kind there are "Stumble",
/// "Dying", "Jump_Up" and the ones that the integer "STATE" selects, "Running" among them.
struct FigureClips {
    /// Animator events: a ride starts, in the air on a jetpack or on a falling ladder, and running starts again.
    static constexpr const char* kRideStarts = "RideStarts";
    static constexpr const char* kRunStarts = "RunStarts";

    FigureClips();

    AnimatorControllerPtr controller;
    std::vector<std::string> idles;
    std::vector<std::string> sprints;
    std::vector<std::string> parkour;
    std::vector<std::string> dances;
};

}  // namespace Zelmor
