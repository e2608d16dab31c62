#include <fmt/core.h>

#include "driver/Commands.h"
#include "driver/State.h"
#include "driver/race/RaceBot.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace Zelmor {
namespace {

constexpr double kTimeLimit = 300;
constexpr double kTimeToStart = 30;
constexpr double kPauseBetweenTaps = 0.25;
constexpr float kSloppiness = 0.2F;

/// The ways out of a popup, by object name or label, the plainest first.
constexpr std::array kWaysOut{"Close", "NoThanks", "No Thanks", "Claim", "Collect", "Continue", "OK"};

void StartRace(Driver& driver) {
    const double deadline = Time::UnscaledNow() + kTimeToStart;
    while (CurrentPhase() == "ready") {
        if (Time::UnscaledNow() > deadline) throw CommandError("the race could not be started");
        const auto tap = [&driver](const char* name) { return driver.TapControl(name); };
        if (!tap("Start") && std::ranges::none_of(kWaysOut, tap) && ReachableControls().empty()) {
            driver.Tap(Vector2(Screen::PixelSize()) / 2.0F);
        }
        driver.WaitUntil([] { return CurrentPhase() != "ready"; }, kPauseBetweenTaps);
    }
}

std::optional<RaceBot> BotNamed(const std::string& style, RandomStream& dice) {
    if (style == "tidy") return RaceBot(0, dice);
    if (style == "sloppy") return RaceBot(kSloppiness, dice);
    if (style == "idle") return std::nullopt;
    throw CommandError("the bots are tidy, sloppy and idle");
}

Json Race(Driver& driver, Arguments& arguments) {
    std::optional<RaceBot> bot = BotNamed(arguments.IsEmpty() ? "tidy" : arguments.Word(), driver.Dice());
    arguments.End();
    if (CurrentPhase() != "ready" && CurrentPhase() != "racing") {
        throw CommandError(fmt::format("no race can be run while the phase is {}", CurrentPhase()));
    }
    StartRace(driver);

    const bool hasEnded = driver.WaitUntil(
        [&] {
            if (CurrentPhase() != "racing") return true;
            if (bot) bot->Play(driver);
            return false;
        },
        kTimeLimit);
    driver.Release();
    if (!hasEnded) throw CommandError("the race did not end");
    return DescribeState(driver);
}

}  // namespace

void AddRaceCommand(CommandTable& commands) {
    commands.emplace("race", Race);
}

}  // namespace Zelmor
