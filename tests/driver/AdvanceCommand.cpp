/*
 * Leads the game from a won or lost race back to the ready phase by tapping through the end
 * screens. It alternates between a short wait for that phase and a tap on one control, picked
 * afresh from those reachable at that moment. The command fails at once if no race has ended, and
 * later if the time limit passes.
 */
#include <algorithm>
#include <array>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "driver/State.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Time.h"

namespace Zelmor {
namespace {

constexpr double kTimeLimit = 120;
constexpr double kPauseBetweenTaps = 0.25;

/// The names of the controls that lead on, the plainest first. None of them starts a video.
constexpr std::array<std::string_view, 7> kWaysOn{"Claim", "Collect", "NoThanks", "Close", "Continue", "Next", "Retry"};
constexpr std::string_view kChest = "Chest";

// Taps one control at most. The order of the names decides, not that of the controls: with Next
// and Claim both reachable, Claim is tapped. A chest, matched by its prefix, comes last.
void TapWayOn(Driver& driver) {
    const std::vector<ReachableControl> controls = ReachableControls();
    const auto tapFirst = [&](const auto& isWanted) {
        const auto found = std::ranges::find_if(controls, isWanted, &ReachableControl::name);
        if (found != controls.end()) driver.Tap(found->screenRect.Center());
        return found != controls.end();
    };
    for (const std::string_view way : kWaysOn) {
        if (tapFirst([way](const std::string& name) { return name == way; })) return;
    }
    tapFirst([](const std::string& name) { return name.starts_with(kChest); });
}

Json Advance(Driver& driver, Arguments& arguments) {
    arguments.End();
    const auto hasEnded = [] { return CurrentPhase() == "won" || CurrentPhase() == "lost"; };
    if (!hasEnded()) throw CommandError(fmt::format("there is no end screen while the phase is {}", CurrentPhase()));

    const double deadline = Time::UnscaledNow() + kTimeLimit;
    while (!driver.WaitUntil([] { return CurrentPhase() == "ready"; }, kPauseBetweenTaps)) {
        if (Time::UnscaledNow() > deadline) throw CommandError("the end screens lead nowhere");
        // Between end screens the phase may be neither won nor lost; then the loop just waits.
        if (hasEnded()) TapWayOn(driver);
    }
    return DescribeState(driver);
}

}  // namespace

void AddAdvanceCommand(CommandTable& commands) {
    commands.emplace("advance", Advance);
}

}  // namespace Zelmor
