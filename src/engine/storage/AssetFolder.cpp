/*
 * Locates and reads the files that lie beside the program, in its `assets` and `fonts` folders.
 * Every path is checked before it is handed out, and a missing one ends in a `StartupError` that
 * says how to restore it.
 */
#include "engine/storage/AssetFolder.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Errors.h"

namespace Zelmor {
namespace {

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path folder = [] {
        // SDL allocates this string, so it has to be released with `SDL_free`. When SDL gives no
        // path, the current folder stands in.
        const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), &SDL_free);
        return path ? std::filesystem::path(path.get()) : std::filesystem::current_path();
    }();
    return folder;
}

std::filesystem::path Existing(std::filesystem::path path, std::string_view advice) {
    // The overload with an error code does not throw, so a check that fails counts as a missing
    // file.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        throw StartupError(fmt::format("{} is missing: {}", path.string(), advice));
    }
    return path;
}

}  // namespace

std::filesystem::path AssetFolder::Path(std::string_view relative) {
    return Existing(ProgramFolder() / "assets" / relative, "restore assets/ and run scripts/play again");
}

std::string AssetFolder::Read(std::string_view relative) {
    const std::filesystem::path path = Path(relative);
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw StartupError(fmt::format("{} cannot be read: check its permissions", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> AssetFolder::List(std::string_view folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Path(folder))) {
        // Names keep the folder in front, so `a.txt` in `maps` is listed as `maps/a.txt` and can
        // go straight to `Read`. Subfolders are not entered.
        if (entry.is_regular_file()) files.push_back(folder / entry.path().filename());
    }
    // Directory iteration promises no order; sorting makes the result the same on every run.
    std::ranges::sort(files);
    return files;
}

std::filesystem::path AssetFolder::Font(std::string_view fileName) {
    return Existing(ProgramFolder() / "fonts" / fileName, "run scripts/play, which installs and copies the fonts");
}

}  // namespace Zelmor
