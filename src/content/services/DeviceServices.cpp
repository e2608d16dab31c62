/*
 * Sets up sound, time, meta analytics, old-device detection and dynamic resolution, each on its
 * own child of the given root. The helpers share one pattern: add the component, fill its fields
 * from shared values, then subscribe it to flow channels where it needs them. `DeviceValues`
 * creates the values that belong to this group.
 */
#include "content/services/DeviceServices.h"

#include "content/Authored.h"
#include "content/Content.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/services/SoundEffects.h"
#include "framework/device/DynamicResolution.h"
#include "framework/device/OldDeviceDetection.h"
#include "framework/feedback/SoundManager.h"
#include "framework/meta_analytics/AnalyticsBootStrapper.h"
#include "framework/meta_analytics/RavelinSettings.h"
#include "framework/time/TimeManager.h"

namespace Zelmor {
namespace {

void AddSoundManager(const Ref<SceneObject>& host) {
    // Called for its side effect: the constructor publishes the effect templates, so they exist
    // before `Init` runs.
    Authored<SoundEffects>();
    const auto sound = host->AddComponent<SoundManager>();
    sound->USE_SOUNDS = Authored<DeviceValues>().useSounds;
    sound->Init();
    Listen(host, Authored<FlowChannels>().abTestInitialized).Add(sound, &SoundManager::OnABTestInitialized);
}

void AddTimeManager(const Ref<SceneObject>& host) {
    const auto time = host->AddComponent<TimeManager>();
    Listen(host, Authored<FlowChannels>().fixedUpdateBool).Add(time, &TimeManager::ONFixedUpdate);
}

void AddOldDeviceDetection(const Ref<SceneObject>& host) {
    const auto detection = host->AddComponent<OldDeviceDetection>();
    // The same shared value is given to the dynamic resolution below, so both work from one
    // answer.
    detection->isOldDevice = Authored<SharedValues>().isOldDevice;
    detection->vibrationEnabled = Authored<DeviceValues>().vibrationEnabled;
}

void AddDynamicResolution(const Ref<SceneObject>& host) {
    const auto resolution = host->AddComponent<DynamicResolution>();
    resolution->isOldDevice = Authored<SharedValues>().isOldDevice;
    resolution->RESIZED = Authored<DeviceValues>().resized;
    resolution->InvokeRecursively.asset = Authored<DeviceValues>().resolutionChangesPerLevel;
    // An old device aims at 30 pictures a second: the usual limits would lower it for a hiccup and never raise it.
    resolution->InferiorFpsLimit.value = 25;
    // A steady 30 lies above this limit and a dip to 27 falls between the two, while 24 is under
    // the lower one. Keep both below 30 and in this order.
    resolution->SuperiorFpsLimit.value = 29;

    const auto& channels = Authored<FlowChannels>();
    Listen(host, channels.updateBool).Add(resolution, &DynamicResolution::ONUpdate);
    Listen(host, channels.onGameManagerStarted).Add(resolution, &DynamicResolution::OnGameManagerStarted);
}

}  // namespace

DeviceValues::DeviceValues() {
    const auto& flags = Content::Options().flags;
    // Sounds are on unless the flag is present and false. The `contains` test must come first,
    // since `at` throws for a missing key.
    Create(useSounds, "Device/USE_SOUNDS", !flags.contains("USE_SOUNDS") || flags.at("USE_SOUNDS"));
    Create(vibrationEnabled, "Device/VibrationEnabled");
    Create(resized, "Device/RESIZED");
    Create(resolutionChangesPerLevel, "Device/InvokeRecursively", 1);
    Create(metaAnalytics, RavelinSettings::dataPath);
}

void AddDeviceServices(const Ref<SceneObject>& root) {
    AddSoundManager(root->CreateChild("SoundManager"));
    AddTimeManager(root->CreateChild("TimeManager"));
    root->CreateChild("AnalyticsBootStrapper")->AddComponent<AnalyticsBootStrapper>();
    AddOldDeviceDetection(root->CreateChild("OldDeviceDetection"));
    AddDynamicResolution(root->CreateChild("DynamicResolution"));
}

}  // namespace Zelmor
