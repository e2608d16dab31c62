/*
 * Offers the commands that let time pass, move the calendar, change the focus or end the game
 * abruptly. Each handler reads and checks its arguments before it touches the driver or the
 * calendar, so a malformed command changes nothing. They return a null Json, to which Execute adds
 * only its ok.
 */
#include <fmt/core.h>

#include "driver/Commands.h"
#include "driver/State.h"

namespace Zelmor {
namespace {

constexpr double kDefaultPatience = 60;  // seconds

Json WaitSeconds(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Wait(seconds);
    return {};
}

Json UntilPhase(Driver& driver, Arguments& arguments) {
    const std::string phase = arguments.Word();
    const double seconds = arguments.IsEmpty() ? kDefaultPatience : arguments.Seconds();
    arguments.End();
    // Checked before waiting, so that a misspelt phase fails at once and not after a minute of
    // frames.
    if (phase != "ready" && phase != "racing" && phase != "won" && phase != "lost") {
        throw CommandError("the phases are ready, racing, won and lost");
    }
    if (!driver.WaitUntil([&phase] { return CurrentPhase() == phase; }, seconds)) {
        throw CommandError(fmt::format("the phase is {}, not {}, after {} s", CurrentPhase(), phase, seconds));
    }
    return {};
}

Json Focus(Driver& driver, Arguments& arguments) {
    const std::string value = arguments.Text();
    if (value != "0" && value != "1") throw CommandError("the focus is 0 or 1");
    driver.SetFocus(value == "1");
    return {};
}

// Takes a signed number, so the calendar can also go back. No frame runs.
Json JumpClock(Driver& /*driver*/, Arguments& arguments) {
    const double seconds = arguments.Number();
    arguments.End();
    Calendar::Jump(TimeSpan::FromSeconds(seconds));
    return {};
}

// Leaves the driver without a game: later commands answer that it is not running.
Json Kill(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Kill();
    return {};
}

}  // namespace

void AddDeviceCommands(CommandTable& commands) {
    commands.insert(
        {{"wait", WaitSeconds}, {"until", UntilPhase}, {"focus", Focus}, {"clock", JumpClock}, {"kill", Kill}});
}

}  // namespace Zelmor
