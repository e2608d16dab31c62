#include "app/DesktopHardware.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"

namespace Zelmor {
namespace {

constexpr int kSamplesPerBuffer = 1024;
constexpr int kExactFormat = 0;

bool OpenSpeakers() {
    return Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kSamplesPerBuffer, nullptr, kExactFormat) == 0;
}

}  // namespace

DesktopHardware::DesktopHardware() : hasSpeakers(audio.IsRunning() && OpenSpeakers()) {
    if (hasSpeakers) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Info("There is no sound device: the game runs silent.");
    }
}

DesktopHardware::~DesktopHardware() {
    if (hasSpeakers) Mix_CloseAudio();
}

DeviceFacts DesktopHardware::Facts() {
    DeviceFacts facts;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    if (locales && locales->language) facts.locale = locales->language;
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) facts.dpi = dpi;
    return facts;
}

int DesktopHardware::PlaySound(const AudioClip& clip, float volume) {
    const int index = hasSpeakers ? Mix_GroupAvailable(-1) : -1;
    if (index < 0) return kNoVoice;
    Channel& channel = channels.at(index);
    channel.samples.assign(clip.Samples().begin(), clip.Samples().end());
    channel.chunk = {.abuf = reinterpret_cast<Uint8*>(channel.samples.data()),
                     .alen = static_cast<Uint32>(clip.Samples().size_bytes()),
                     .volume = static_cast<Uint8>(RoundToInt(volume * MIX_MAX_VOLUME))};
    channel.voice = nextVoice++;
    Mix_PlayChannel(index, &channel.chunk, 0);
    return channel.voice;
}

void DesktopHardware::StopSound(int voice) {
    if (voice == kNoVoice) return;
    for (int index = 0; index < kChannelCount; ++index) {
        if (channels.at(index).voice == voice) Mix_HaltChannel(index);
    }
}

void DesktopHardware::Rumble(float strength, float seconds) {
    if (!pads.IsRunning() || SDL_NumJoysticks() < 1) return;
    if (!pad || !SDL_JoystickGetAttached(pad.get())) pad.reset(SDL_JoystickOpen(0));
    const auto power = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    if (pad) SDL_JoystickRumble(pad.get(), power, power, RoundToInt(seconds * 1000));
}

void DesktopHardware::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace Zelmor
