/*
 * Adds the `race` command: it starts a race if none is running, plays it to the end with the
 * chosen bot and answers with the final state. The work during the race hangs on the condition
 * given to WaitUntil, which films and plays as a side effect for as long as the phase is "racing".
 */
#include <fmt/core.h>

#include "driver/Commands.h"
#include "driver/State.h"
#include "driver/race/RaceBot.h"
#include "driver/race/RaceStart.h"
#include "engine/core/Time.h"

namespace Zelmor {
namespace {

constexpr double kTimeLimit = 300;
constexpr float kSloppiness = 0.2F;

std::optional<RaceBot> BotNamed(const std::string& style, RandomStream& dice) {
    if (style == "tidy") return RaceBot(0, dice);
    if (style == "sloppy") return RaceBot(kSloppiness, dice);
    // No bot at all: the race runs without a finger on the screen.
    if (style == "idle") return std::nullopt;
    throw CommandError("the bots are tidy, sloppy and idle");
}

/// Pictures of a race at even intervals, numbered from 0.
struct Film {
    void Advance(Driver& driver) {
        if (Time::UnscaledNow() < nextShotTime) return;
        // Half a step early, so that a clock a hair short of the interval does not put the shot
        // off by a frame.
        nextShotTime = Time::UnscaledNow() + interval - Time::FixedStep() / 2;
        driver.SaveScreenshot(fmt::format("{}{:03}.png", prefix, shots++));
    }

    std::string prefix;
    double interval = 0;
    double nextShotTime = 0;
    int shots = 0;
};

std::optional<Film> ReadFilm(Arguments& arguments) {
    if (arguments.IsEmpty()) return std::nullopt;
    if (arguments.Word() != "film") throw CommandError("expected film PREFIX S after the bot");
    return Film{.prefix = arguments.Word(), .interval = arguments.Seconds()};
}

Json Race(Driver& driver, Arguments& arguments) {
    // The first word is taken as the bot, so a film needs the bot to be named too.
    std::optional<RaceBot> bot = BotNamed(arguments.IsEmpty() ? "tidy" : arguments.Word(), driver.Dice());
    std::optional<Film> film = ReadFilm(arguments);
    arguments.End();
    if (CurrentPhase() != "ready" && CurrentPhase() != "racing") {
        throw CommandError(fmt::format("no race can be run while the phase is {}", CurrentPhase()));
    }
    StartRace(driver);

    const bool hasEnded = driver.WaitUntil(
        [&] {
            // Has to come first: the bot's Play follows GameManager::instance to the player
            // without a check.
            if (CurrentPhase() != "racing") return true;
            if (film) film->Advance(driver);
            if (bot) bot->Play(driver);
            return false;
        },
        kTimeLimit);
    // Comes before the check, so that the finger is lifted after a timeout too.
    driver.Release();
    if (!hasEnded) throw CommandError("the race did not end");
    return DescribeState(driver);
}

}  // namespace

void AddRaceCommand(CommandTable& commands) {
    commands.emplace("race", Race);
}

}  // namespace Zelmor
