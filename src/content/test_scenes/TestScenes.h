#pragma once

#include <string_view>
#include <vector>

namespace Zelmor {

enum class Opens {
    AtOnce,     ///< In an empty engine.
    AfterBoot,  ///< In place of the first level, with the settings, pools, items and interface of a booted game.
};

/// A scene that shows something on its own, opened with `--scene NAME`.
struct TestScene {
    std::string_view name;
    void (*build)();
    Opens opens = Opens::AtOnce;
};

/// Sorted by name.
std::vector<TestScene> TestScenes();
/// An unknown name is a `StartupError`.
TestScene FindTestScene(std::string_view name);

}  // namespace Zelmor
