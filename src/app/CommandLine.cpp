/*
 * Reads the options that the programs share, and turns what a program's body throws into a message
 * and an exit status. ParseCommandLine writes the options into the settings and throws on a bad
 * one rather than printing it, so that a body run by RunProgram fails in one place.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/GameRun.h"
#include "content/test_scenes/TestScenes.h"
#include "engine/device/Device.h"

namespace Zelmor {

bool ParseCommandLine(CLI::App& parser, CommandLine arguments, RunSettings& settings) {
    // A reference, so the parser writes the scene's name straight into the settings and the checks
    // after parsing read it there.
    std::string& scene = settings.content.testScene;
    const auto setSaveFolder = [&settings](const std::string& path) { settings.engine.saveFolder = path; };
    parser.set_version_flag("--version", fmt::format("{} {}", parser.get_name(), Device::AppVersion()));
    parser.add_option_function<std::string>("--data", setSaveFolder, "The folder that holds the saves")
        ->type_name("DIR");
    parser.add_option("--scene", scene, "Open a test scene; 'list' prints their names")->type_name("NAME");
    try {
        std::ranges::reverse(arguments);  // as the parser wants them
        // Requests for help or the version arrive as exceptions too. Success is itself a kind of
        // ParseError, so it has to be caught first, or asking for help would be reported as an
        // error.
        parser.parse(arguments);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw StartupError(fmt::format("{} (--help lists the options)", error.what()));
    }
    if (scene == "list") {
        for (const TestScene& listed : TestScenes()) fmt::print("{}\n", listed.name);
        return false;
    }
    if (!scene.empty()) FindTestScene(scene);
    return true;
}

int RunProgram(int argc, char** argv, const std::function<int(const CommandLine& arguments)>& body) {
    try {
        return body({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(*argv).filename().string(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Zelmor
