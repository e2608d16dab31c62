#pragma once

#include <string>
#include <string_view>

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "framework/components/SerializedDictionary.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class TXAudioSource;

/// The names of the sound effects.
namespace Sounds {
inline constexpr std::string_view kClick = "SOUND CLICK";
inline constexpr std::string_view kCoin = "SOUND COIN";
inline constexpr std::string_view kFanfare = "SOUND FANFARE";
inline constexpr std::string_view kUpgrade = "SOUND UPGRADE";
inline constexpr std::string_view kKeyInGame = "SOUND GET KEY IN GAME";
inline constexpr std::string_view kOneKey = "SOUND ONE NOTE UI KEY";
inline constexpr std::string_view kTwoKeys = "SOUND TWO NOTES UI KEY";
inline constexpr std::string_view kThreeKeys = "SOUND THREE NOTES UI KEY";
}  // namespace Sounds

using SoundFXDictionary = SerializedDictionary<std::string, Ref<TXAudioSource>>;

/// Plays short effects by name. It comes alive once the A/B flags are settled, or removes itself if they say no sound.
class SoundManager : public Component {
public:
    static constexpr std::string_view kResourceFolder = "SoundManager";

    /// Empty until the manager is ready.
    static inline Ref<SoundManager> instance;
    /// The player's switch. A fresh install has it off.
    static inline PerRun<bool> isActivate;

    SoundFXDictionary dicSound;
    Ref<GlobalBool> USE_SOUNDS;

    /// Does nothing with sound off, before the manager is ready, or for an unknown name.
    static void PlayFX(std::string_view name);

    void OnCreated() override;
    void OnDisable() override;

    /// Fills `dicSound` with the templates of the resource folder, by their objects' names.
    void Init();
    void OnABTestInitialized();
    /// Flips the player's switch.
    void OnClicked();

private:
    Routine StartWhenFlagsAreSettled();
    void SilenceAll();
    void StoreSwitch() const;
};

}  // namespace Zelmor
