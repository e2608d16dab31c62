#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Transient.h"
#include "engine/scene/Component.h"

namespace Zelmor {

/// Plays a clip once. It counts as playing for the clip's length in real time, with or without a sound device, and
/// stops when disabled.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    bool playOnEnable = false;

    /// From the start. It does nothing without a clip, or unless active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        int voice = 0;
        double endsAt = 0;
    };

    Transient<Playback> playback;
};

}  // namespace Zelmor
