/*
 * Starts and stops a clip's voice on the device, while the unscaled clock alone decides whether it
 * still counts as playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Journal.h"

namespace Zelmor {

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Playing again cuts the earlier voice instead of sounding over it.
    Stop();
    Journal::Record(JournalKind::Sound, clip->Name());
    *playback = {Device::Get().Outputs().PlaySound(*clip, Clamp01(volume)), Time::UnscaledNow() + clip->Length()};
}

void AudioSource::Stop() {
    // A voice past its end time is only forgotten.
    if (IsPlaying()) Device::Get().Outputs().StopSound(playback->voice);
    *playback = {};
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < playback->endsAt;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace Zelmor
