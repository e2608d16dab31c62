#pragma once

#include <optional>

#include "app/CommandLine.h"
#include "app/GameRun.h"

namespace Zelmor {

struct DriverOptions {
    RunSettings run;
    bool drawsEveryFrame = false;

    /// Nothing when the command line only asked for something to be printed. A bad option is a `StartupError`.
    static std::optional<DriverOptions> Parse(const CommandLine& arguments);
};

}  // namespace Zelmor
