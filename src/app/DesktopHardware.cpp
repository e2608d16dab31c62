/*
 * Gives the game sound, rumble and links through SDL, and reads the machine's locale and screen
 * density. The speakers are opened by the first sound and the pad by the first rumble that finds
 * one, so a game that uses neither opens neither.
 */
#include "app/DesktopHardware.h"

#include "engine/core/Log.h"
#include "engine/core/Scalar.h"

namespace Zelmor {

DeviceFacts DesktopHardware::Facts() {
    DeviceFacts facts;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // Where SDL has no answer, the fact keeps the default it was made with.
    if (locales && locales->language) facts.locale = locales->language;
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) facts.dpi = dpi;
    return facts;
}

int DesktopHardware::PlaySound(const AudioClip& clip, float volume) {
    if (!speakers) speakers.emplace();
    return speakers->Play(clip, volume);
}

void DesktopHardware::StopSound(int voice) {
    if (speakers) speakers->Stop(voice);
}

void DesktopHardware::Rumble(float strength, float seconds) {
    if (!pads.IsRunning() || SDL_NumJoysticks() < 1) return;
    // A pad that has been unplugged is no longer attached, so the first joystick is opened afresh.
    // If that fails, pad is null and the rumble is skipped.
    if (!pad || !SDL_JoystickGetAttached(pad.get())) pad.reset(SDL_JoystickOpen(0));
    const auto power = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    if (pad) SDL_JoystickRumble(pad.get(), power, power, RoundToInt(seconds * 1000));
}

void DesktopHardware::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace Zelmor
