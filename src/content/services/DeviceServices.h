#pragma once

#include "framework/values/GlobalPlayerPrefs.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class RavelinSettingsData;

struct DeviceValues {
    DeviceValues();

    /// The player's switch, which an old device turns off.
    Ref<GlobalPlayerPrefsBool> vibrationEnabled;
    Ref<GlobalBool> useSounds;
    Ref<GlobalBool> resized;
    Ref<GlobalInt> resolutionChangesPerLevel;
    Ref<RavelinSettingsData> metaAnalytics;
};

/// Sound, time, the meta analytics and the care of old devices, each on a child of a root that lasts for the run.
void AddDeviceServices(const Ref<SceneObject>& root);

}  // namespace Zelmor
