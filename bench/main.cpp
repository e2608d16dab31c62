/*
 * Runs one benchmark, named by the first argument, and prints its figures as JSON. Bench takes the
 * name off the arguments, lets TakeCount remove a count if one follows, and leaves the rest to the
 * driver's options. It then plays the figures and quits the driver, and the exit status follows
 * from what the driver says of itself afterwards.
 */
#include <cstdlib>
#include <iostream>

#include "Figures.h"
#include "engine/core/Errors.h"
#include "publisher/JournalJson.h"

namespace Zelmor {
namespace {

constexpr int kRaces = 3;
constexpr int kGrowthLevels = 200;

/// How many races or levels, if the argument after the figures' name is a number.
int TakeCount(CommandLine& arguments, int otherwise) {
    // An argument with anything but digits in it, such as an option, stays in the list for the
    // driver to parse.
    if (arguments.empty() || arguments.front().find_first_not_of("0123456789") != std::string::npos) return otherwise;
    const int count = std::stoi(arguments.front());
    arguments.erase(arguments.begin());
    // A count of 0 becomes 1, so that there is something to measure.
    return std::max(count, 1);
}

/// `zelmor-bench FIGURES [COUNT] [driver options]`: plays the game as `zelmor-drive` does and prints one line of JSON.
int Bench(const CommandLine& commandLine) {
    // Read before the driver is built, so that the launch figures include the time its
    // construction takes.
    const auto launched = BenchClock::now();
    if (commandLine.empty()) throw StartupError("name the figures: race, launch, swap or growth");
    const std::string& figures = commandLine.front();
    CommandLine arguments(commandLine.begin() + 1, commandLine.end());
    const int count = TakeCount(arguments, figures == "growth" ? kGrowthLevels : kRaces);
    const std::optional<DriverOptions> options = DriverOptions::Parse(arguments);
    if (!options) return EXIT_SUCCESS;
    Driver driver(*options);
    Json answer;
    if (figures == "race") {
        answer = RaceFigures(driver, count);
    } else if (figures == "launch") {
        answer = LaunchFigures(driver, launched);
    } else if (figures == "swap") {
        answer = SwapFigures(driver);
    } else if (figures == "growth") {
        answer = GrowthFigures(driver, count);
    } else {
        throw StartupError("there are no figures named " + figures);
    }
    driver.Quit();
    answer["clean"] = driver.IsClean();
    std::cout << ToLine(answer) << std::endl;
    return driver.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Zelmor

int main(int argc, char** argv) {
    return Zelmor::RunProgram(argc, argv, Zelmor::Bench);
}
