#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zelmor {

/// Ways to author one run differently from the game as shipped.
struct ContentOptions {
    std::map<std::string, bool> flags;  // A/B flags and handler switches, by name
    std::optional<int> opponents;       // with the count variants off
    std::optional<int> startLevel;
    std::optional<int> startCoins;
    std::vector<std::string> portions;  // if there are any, every level is made of these
    std::string progressWidget;         // a PROGRESSION_BAR_TYPE by name; empty for the tuned one
    bool startsByTouch = false;         // the start-button switch is off: a touch starts the race
    std::string testScene;              // empty for the game itself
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
