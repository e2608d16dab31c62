/*
 * Offers the commands for touch, text and keys. Holding, releasing, typing and key presses only
 * queue input, so their handlers run one frame for the game to receive it. Taps and drags run
 * their own frames inside the driver. Positions arrive as fractions of the screen and are pixels
 * by the time the driver gets them.
 */
#include <fmt/core.h>

#include "driver/Commands.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Zelmor {
namespace {

// Used for the error message, so a script's author can see what could have been tapped.
std::string ReachableNames() {
    std::string names;
    for (const ReachableControl& control : ReachableControls()) names += (names.empty() ? "" : ", ") + control.name;
    return names.empty() ? "nothing" : names;
}

Json Tap(Driver& driver, Arguments& arguments) {
    // Two numbers are always taken as a position, so a control with such a name cannot be tapped
    // by it.
    if (arguments.IsPoint()) {
        driver.Tap(arguments.Point());
    } else if (const std::string name = arguments.Text(); !driver.TapControl(name)) {
        throw CommandError(fmt::format("no control \"{}\" can be reached, only: {}", name, ReachableNames()));
    }
    return {};
}

Json Hold(Driver& driver, Arguments& arguments) {
    // With no position, the finger goes to the middle: (100, 200) on a 200x400 screen.
    const Vector2 position = arguments.IsEmpty() ? Vector2(Screen::PixelSize()) * 0.5F : arguments.Point();
    arguments.End();
    driver.Hold(position);
    driver.Frame();
    return {};
}

// With no finger held, nothing is queued, but the frame still runs.
Json Release(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Release();
    driver.Frame();
    return {};
}

Json Drag(Driver& driver, Arguments& arguments) {
    const Vector2 from = arguments.Point();
    const Vector2 to = arguments.Point();
    const double seconds = arguments.Seconds();
    // Checked before the drag starts, since its frames could not be taken back.
    arguments.End();
    driver.Drag(from, to, seconds);
    return {};
}

Json Type(Driver& driver, Arguments& arguments) {
    // Text keeps inner spaces, but those at either end of the line are already trimmed.
    Input::Get().QueueText(arguments.Text());
    driver.Frame();
    return {};
}

Json PressKey(Driver& driver, Arguments& arguments) {
    const std::map<std::string, Key> keys{
        {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"escape", Key::Escape}};
    // The whole rest is looked up, so a surplus word makes the key unknown and no End is needed.
    const auto key = keys.find(arguments.Text());
    if (key == keys.end()) throw CommandError("the keys are backspace, enter and escape");
    Input::Get().QueueKey(key->second);
    driver.Frame();
    return {};
}

}  // namespace

void AddFingerCommands(CommandTable& commands) {
    commands.insert(
        {{"tap", Tap}, {"hold", Hold}, {"release", Release}, {"drag", Drag}, {"type", Type}, {"key", PressKey}});
}

}  // namespace Zelmor
