/*
 * Plays clips on SDL_mixer's channels, or nothing if the device does not open. Open runs as the
 * last member's initialiser, once audio and the channels exist and before the constructor's body.
 * Play copies a clip into a free channel and numbers it; Stop searches for the channel that still
 * has that number, so an old number whose channel has been reused stops nothing.
 */
#include "app/Speakers.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"

namespace Zelmor {
namespace {

constexpr int kSamplesPerBuffer = 1024;
constexpr int kExactFormat = 0;
constexpr int kAnyGroup = -1;

/// The system's sound libraries print a page of complaints where there is no device.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    // Copied before the constructor's body points standard error at /dev/null; the destructor
    // needs it to put the stream back.
    int original = dup(STDERR_FILENO);
};

}  // namespace

Speakers::Speakers() {
    if (isOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Info("There is no sound device: the game runs silent.");
    }
}

Speakers::~Speakers() {
    // This runs before the members are destroyed, so the mixer lets go of the samples while they
    // still exist.
    if (isOpen) Mix_CloseAudio();
}

int Speakers::Play(const AudioClip& clip, float volume) {
    const int index = isOpen ? Mix_GroupAvailable(kAnyGroup) : -1;
    if (index < 0) return Hardware::kNoVoice;
    Channel& channel = channels.at(index);
    channel.samples.assign(clip.Samples().begin(), clip.Samples().end());
    // Set after the copy, which may move the samples' buffer. A volume of 0.5 becomes 64, as the
    // mixer's full volume is 128.
    channel.chunk = {.abuf = reinterpret_cast<Uint8*>(channel.samples.data()),
                     .alen = static_cast<Uint32>(clip.Samples().size_bytes()),
                     .volume = static_cast<Uint8>(RoundToInt(volume * MIX_MAX_VOLUME))};
    channel.voice = nextVoice++;
    Mix_PlayChannel(index, &channel.chunk, 0);
    return channel.voice;
}

void Speakers::Stop(int voice) {
    if (voice == Hardware::kNoVoice) return;
    for (int index = 0; index < kChannelCount; ++index) {
        if (channels.at(index).voice == voice) Mix_HaltChannel(index);
    }
}

bool Speakers::Open() {
    // Lives until the result is worked out, so it covers both calls below.
    const MutedErrorStream muted;
    return audio.emplace(SDL_INIT_AUDIO).IsRunning() &&
           Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kSamplesPerBuffer, nullptr, kExactFormat) == 0;
}

}  // namespace Zelmor
