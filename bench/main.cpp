#include <cstdlib>
#include <iostream>

#include "Figures.h"
#include "engine/core/Errors.h"
#include "publisher/JournalJson.h"

namespace Zelmor {
namespace {

constexpr int kRaces = 3;
constexpr int kGrowthLevels = 200;

/// `zelmor-bench FIGURE [COUNT] [driver options]`: plays the game as `zelmor-drive` does and prints one line of JSON.
int Bench(const CommandLine& arguments) {
    const auto launched = BenchClock::now();
    if (arguments.empty()) throw StartupError("name the figures: race, launch, swap or growth");
    const std::string figures = arguments.front();
    const std::optional<DriverOptions> options = DriverOptions::Parse({arguments.begin() + 1, arguments.end()});
    if (!options) return EXIT_SUCCESS;
    Driver driver(*options);
    Json answer;
    if (figures == "race") {
        answer = RaceFigures(driver, kRaces);
    } else if (figures == "launch") {
        answer = LaunchFigures(driver, launched);
    } else if (figures == "swap") {
        answer = SwapFigures(driver);
    } else if (figures == "growth") {
        answer = GrowthFigures(driver, kGrowthLevels);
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
