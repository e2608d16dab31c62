#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Zelmor {

struct RunSettings;

using CommandLine = std::vector<std::string>;  // without the program's name

/// Adds the options that every program here has to `parser`, and reads the command line into `settings`. It answers
/// false when it has printed what was asked for (help, the version, the test scenes) and nothing is left to run. A bad
/// option is a `StartupError`.
bool ParseCommandLine(CLI::App& parser, CommandLine arguments, RunSettings& settings);

/// Runs a program's body. What that throws becomes one line on standard error and a failing exit status.
int RunProgram(int argc, char** argv, const std::function<int(const CommandLine& arguments)>& body);

}  // namespace Zelmor
