/*
 * Parses the command line with `Play`, fills in the save folder if none was given, and runs the
 * game under `RunProgram` until `DesktopGame::Play` returns.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/DesktopGame.h"

namespace Zelmor {
namespace {

std::filesystem::path UserDataFolder() {
    // SDL allocates this string, so `SDL_free` has to release it; the returned path holds its own
    // copy.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, "zelmor"), &SDL_free);
    if (!path) throw StartupError("there is no folder for the saves: name one with --data DIR");
    return path.get();
}

int Play(const CommandLine& arguments) {
    CLI::App parser("Race to the finish: pick up planks, and hold to stack them into a ladder.", "zelmor");
    parser.footer("Without --data, saves are kept in the user's data folder, usually ~/.local/share/zelmor.");
    RunSettings settings;
    // False ends the run as a success, before a save folder is looked up.
    if (!ParseCommandLine(parser, arguments, settings)) return EXIT_SUCCESS;
    if (settings.engine.saveFolder.empty()) settings.engine.saveFolder = UserDataFolder();
    DesktopGame(settings).Play();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Zelmor

int main(int argc, char** argv) {
    return Zelmor::RunProgram(argc, argv, Zelmor::Play);
}
