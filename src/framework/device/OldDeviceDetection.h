#pragma once

#include "engine/scene/Component.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// Decides whether the device counts as old: by its system level, or for a Chinese system language. An old one gets no
/// vibration and half the frame rate.
class OldDeviceDetection : public Component {
public:
    Ref<GlobalBool> isOldDevice;
    Ref<GlobalPlayerPrefsBool> vibrationEnabled;

    /// By the system level alone.
    static bool CheckIfIsOldDevice();
    static void Set30FPS();
    static void Set60FPS();

    void OnCreated() override;
    void StartStep() override { StartRoutine(DecideWhenFlagsAreSettled()); }
    void OnDisable() override;

    /// Decides afresh; this also follows every scene load.
    void OnGameManagerStarted() const;
    /// Does nothing unless the SDK wrapper's settings ask for it.
    void SetFrameRate() const;

private:
    Routine DecideWhenFlagsAreSettled();
};

/// Decoration that an old device goes without.
class SpecialEffect : public Component {
public:
    Ref<GlobalBool> isOldDevice;

    void OnCreated() override;
    void OnEnable() override;
};

/// The wait with which the components that adapt to the device begin.
Routine WaitForSettledFlags();

}  // namespace Zelmor
