#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL_mixer.h>

#include "app/SdlSystem.h"
#include "engine/device/Hardware.h"

namespace Zelmor {

/// Mixes clips onto the sound device. With no device, or with every channel busy, a clip is not heard.
class Speakers {
public:
    Speakers();
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    /// Answers a number for `Stop`, or `Hardware::kNoVoice`.
    int Play(const AudioClip& clip, float volume);
    void Stop(int voice);

private:
    static constexpr int kChannelCount = 24;

    /// It keeps its own copy of the samples, which the mixer's thread may read after their clip has gone.
    struct Channel {
        std::vector<std::int16_t> samples;
        Mix_Chunk chunk{};
        int voice = Hardware::kNoVoice;
    };

    bool Open();

    std::optional<SdlSystem> audio;
    std::array<Channel, kChannelCount> channels;
    int nextVoice = 0;
    bool isOpen = Open();
};

}  // namespace Zelmor
