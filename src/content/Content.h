#pragma once

#include <map>
#include <optional>
#include <string>

namespace Zelmor {

/// Ways to author one run differently from the game as shipped.
struct ContentOptions {
    std::map<std::string, bool> flags;  // A/B flags and handler switches, by name
    std::optional<int> opponents;       // with the count variants off
    std::optional<int> startLevel;
    std::optional<int> startCoins;
    std::string testScene;  // empty for the game itself
};

/// Everything that we author: assets, templates and scenes.
class Content {
public:
    /// Installs it all into the running engine, and opens the first scene. An unknown name in the options is a
    /// `StartupError`.
    static void Install(const ContentOptions& options);
    /// This run's options; the defaults before `Install`.
    static const ContentOptions& Options();
};

}  // namespace Zelmor
