/*
 * Keeps one template per effect name and plays pooled copies on request. OnABTestInitialized
 * starts a routine that waits for the flags, loads the player's switch, publishes `instance` and
 * builds the pools, so Init must have filled the table by then. While `instance` is empty, PlayFX
 * does nothing and the switch is not stored.
 */
#include "framework/feedback/SoundManager.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoredSettings.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/pooling/SelfReturning.h"

namespace Zelmor {
namespace {

constexpr std::string_view kSwitchKey = "ButtonSound";
constexpr int kFramesBetweenChecks = 5;

}  // namespace

void SoundManager::PlayFX(std::string_view name) {
    if (!*isActivate || !instance) return;
    const auto effect = instance->dicSound.find(std::string(name));
    if (effect != instance->dicSound.end() && effect->second) effect->second->GetPooledInstance<TXAudioSource>();
}

void SoundManager::OnCreated() {
    if (USE_SOUNDS) {
        Owner().KeepAcrossLoads();
    } else {
        Destroy(Owner());
    }
}

void SoundManager::OnDisable() {
    StoreSwitch();
    // Only the published manager clears the pointer, so another one that is disabled leaves it
    // reachable.
    if (instance == this) instance = nullptr;
}

void SoundManager::Init() {
    dicSound.clear();
    for (const Ref<TXAudioSource>& effect : Resources::LoadAll<TXAudioSource>(kResourceFolder)) {
        const std::string& name = effect->Owner().name;
        // Of two effects with the same name the first stays in the table, and the later one is
        // only logged.
        if (!dicSound.emplace(name, effect).second) Log::Error("Two sound effects are named \"{}\"", name);
    }
}

void SoundManager::OnABTestInitialized() {
    StartRoutine(StartWhenFlagsAreSettled());
}

void SoundManager::OnClicked() {
    if (instance != this) return;
    *isActivate = !*isActivate;
    StoreSwitch();
}

Routine SoundManager::StartWhenFlagsAreSettled() {
    while (!ABTestHandler::instance || !*ABTestHandler::isInit) co_await Frames(kFramesBetweenChecks);
    if (!USE_SOUNDS || !USE_SOUNDS->value) {
        Destroy(Owner());
        co_return;
    }
    // A repeated start ends here, before it can reload the switch, build the pools again or add
    // the listener twice.
    if (instance == this) co_return;

    *isActivate = StoredSettings::GetBool(kSwitchKey);
    instance = this;
    for (const auto& [name, effect] : dicSound) {
        if (effect) effect->InitPool(Owner());
    }
    // This object outlives scene loads, so effects still out from the old scene have to be
    // despawned by hand.
    Scenes::Loaded().Add(this, &SoundManager::SilenceAll);
}

void SoundManager::SilenceAll() {
    for (const auto& [name, effect] : dicSound) {
        if (effect) effect->DespawnAll();
    }
}

/// Before the manager is ready the switch has not been loaded, and storing it would wipe the player's choice.
void SoundManager::StoreSwitch() const {
    if (instance == this) StoredSettings::SetBool(kSwitchKey, *isActivate);
}

}  // namespace Zelmor
