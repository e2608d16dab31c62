#include "framework/pooling/SelfReturning.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace Zelmor {

Routine SelfReturning::ReturnWhenOver() {
    co_await Frames(framesBeforeFirstCheck);
    while (!IsOver()) co_await Frames(4);
    ReturnToPool();
}

bool TXAudioSource::IsOver() const {
    return !audioSource->IsPlaying();
}

bool TXParticleSystem::IsOver() const {
    return !particleSystem->IsAnyAlive();
}

}  // namespace Zelmor
