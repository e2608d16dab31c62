#pragma once

#include <memory>
#include <optional>

#include "app/SdlSystem.h"
#include "app/Speakers.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/Hardware.h"

namespace Zelmor {

/// The speakers, a game pad's motors and the browser. Whichever is not there does nothing.
class DesktopHardware final : public Hardware {
public:
    static DeviceFacts Facts();

    int PlaySound(const AudioClip& clip, float volume) override;
    void StopSound(int voice) override;
    void Rumble(float strength, float seconds) override;
    void OpenUrl(const std::string& url) override;

private:
    std::optional<Speakers> speakers;  // opened for the first sound
    SdlSystem pads{SDL_INIT_JOYSTICK};
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> pad{nullptr, &SDL_JoystickClose};
};

}  // namespace Zelmor
