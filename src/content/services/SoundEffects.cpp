/*
 * Composes the game's sound effects from short notes and publishes each as a pooled template under
 * the sound manager's folder. The constructor lists the notes, and `Publish` has them synthesised
 * into a clip.
 */
#include "content/services/SoundEffects.h"

#include "content/services/Chimes.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "framework/feedback/SoundManager.h"
#include "framework/pooling/SelfReturning.h"

namespace Zelmor {
namespace {

/// Every effect keeps to C major's five-note scale, so that any two sound well together.
enum Pitch { kC5 = 72, kE5 = 76, kG5 = 79, kA5 = 81, kC6 = 84, kD6 = 86, kE6 = 88, kG6 = 91 };

// The source plays as soon as it is enabled, so switching on an instance is enough to sound the
// effect.
void Publish(std::string_view name, std::initializer_list<Chime> chimes) {
    const auto object = SceneObject::CreateTemplate(std::string(name));
    const auto source = object->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>(object->name, Synthesise(chimes));
    source->playOnEnable = true;
    const auto effect = object->AddComponent<TXAudioSource>();
    effect->audioSource = source;
    Resources::Publish(fmt::format("{}/{}", SoundManager::kResourceFolder, name), effect);
}

}  // namespace

SoundEffects::SoundEffects() {
    Publish(Sounds::kClick, {{0, kG5, 0.07F, 0.3F}});
    // A note gives start, pitch, length and loudness, the last being 0.3 if left out. Here the
    // second note enters at 0.045, before the first ends at 0.07.
    Publish(Sounds::kCoin, {{0, kD6, 0.07F, 0.13F}, {0.045F, kG6, 0.16F, 0.13F}});
    Publish(Sounds::kUpgrade, {{0, kC5, 0.2F}, {0.06F, kE5, 0.2F}, {0.12F, kG5, 0.2F}, {0.18F, kC6, 0.4F}});
    Publish(Sounds::kKeyInGame, {{0, kA5, 0.15F, 0.25F}, {0.07F, kD6, 0.15F, 0.22F}, {0.14F, kG6, 0.4F, 0.2F}});
    // Overlapping notes add up in the waveform, so the closing chord's four are kept quieter:
    // together they come to 0.70.
    Publish(Sounds::kFanfare, {{0, kG5, 0.16F},
                               {0.11F, kG5, 0.16F},
                               {0.22F, kA5, 0.2F},
                               {0.36F, kC5, 0.8F, 0.2F},
                               {0.36F, kG5, 0.8F, 0.14F},
                               {0.38F, kC6, 0.8F, 0.22F},
                               {0.41F, kE6, 0.8F, 0.14F}});

    // The key popup plays these three in turn, and they build one chord.
    Publish(Sounds::kOneKey, {{0, kC5, 0.35F, 0.35F}});
    Publish(Sounds::kTwoKeys, {{0, kC5, 0.25F, 0.2F}, {0.04F, kE5, 0.35F}});
    // Each step adds a note above the last, and the earlier notes get softer to make room: C falls
    // from 0.35 to 0.2 to 0.18.
    Publish(Sounds::kThreeKeys, {{0, kC5, 0.25F, 0.18F}, {0.04F, kE5, 0.3F, 0.2F}, {0.08F, kG5, 0.55F}});
}

}  // namespace Zelmor
