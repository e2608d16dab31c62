#pragma once

#include <array>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "app/SdlSystem.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/Hardware.h"

namespace Zelmor {

/// The speakers, a game pad's motors and the browser. Whichever is not there does nothing.
class DesktopHardware final : public Hardware {
public:
    DesktopHardware();
    ~DesktopHardware() override;
    DesktopHardware(const DesktopHardware&) = delete;
    DesktopHardware& operator=(const DesktopHardware&) = delete;

    static DeviceFacts Facts();

    int PlaySound(const AudioClip& clip, float volume) override;
    void StopSound(int voice) override;
    void Rumble(float strength, float seconds) override;
    void OpenUrl(const std::string& url) override;

private:
    static constexpr int kChannelCount = 24;

    /// It keeps its own copy of the samples, which the mixer's thread may read after their clip has gone.
    struct Channel {
        std::vector<std::int16_t> samples;
        Mix_Chunk chunk{};
        int voice = kNoVoice;
    };

    SdlSystem audio{SDL_INIT_AUDIO};
    SdlSystem pads{SDL_INIT_JOYSTICK};
    bool hasSpeakers;
    std::array<Channel, kChannelCount> channels;
    int nextVoice = 0;
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> pad{nullptr, &SDL_JoystickClose};
};

}  // namespace Zelmor
