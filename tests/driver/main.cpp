/*
 * Reads commands from standard input and answers each line that isn't blank, until the input ends
 * or the driver stops; the exit code follows IsClean().
 */
#include <cstdlib>
#include <iostream>

#include "driver/Driver.h"
#include "publisher/JournalJson.h"

namespace Zelmor {
namespace {

int Drive(const CommandLine& arguments) {
    const std::optional<DriverOptions> options = DriverOptions::Parse(arguments);
    if (!options) return EXIT_SUCCESS;
    Driver driver(*options);
    // IsRunning() is asked first, so that a stopped driver does not wait for another line.
    for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
        if (!Arguments(line).IsEmpty()) std::cout << ToLine(driver.Execute(line)) << std::endl;
    }
    driver.Quit();
    return driver.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Zelmor

int main(int argc, char** argv) {
    return Zelmor::RunProgram(argc, argv, Zelmor::Drive);
}
