#pragma once

#include <string>

namespace Zelmor {

class AudioClip;

/// What the game can make the device do. This base is a device with no speaker, motor or browser.
class Hardware {
public:
    static constexpr int kNoVoice = -1;

    virtual ~Hardware() = default;

    /// Answers a number for `StopSound`. `volume` is in 0..1.
    virtual int PlaySound(const AudioClip& /*clip*/, float /*volume*/) { return kNoVoice; }
    /// Harmless once the sound has ended.
    virtual void StopSound(int /*voice*/) {}
    /// `strength` is in 0..1.
    virtual void Rumble(float /*strength*/, float /*seconds*/) {}
    virtual void OpenUrl(const std::string& /*url*/) {}
};

}  // namespace Zelmor
