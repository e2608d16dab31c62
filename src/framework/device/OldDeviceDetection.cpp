/*
 * Settles the shared old-device flag and acts on it. Creation gives a provisional answer from the
 * language alone; the system level joins in once the A/B flags are ready, in the starting routine
 * and after scene loads. `SpecialEffect` reads its flag as it is enabled and hides its object on
 * an old device.
 */
#include "framework/device/OldDeviceDetection.h"

#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/ab_tests/ABTestHandlerInterface.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/services/TXQuennetSettings.h"

namespace Zelmor {
namespace {

constexpr int kFirstModernSystemLevel = 26;
constexpr int kSettlingFrames = 5;

bool IsChinese() {
    return Device::SystemLanguage() == Language::Chinese;
}

}  // namespace

Routine WaitForSettledFlags() {
    co_await Frames(kSettlingFrames);
    co_await Until([] { return *ABTestHandlerInterface::isInit; });
}

bool OldDeviceDetection::CheckIfIsOldDevice() {
    // Level 25 counts as old, 26 does not.
    return Device::SystemLevel() < kFirstModernSystemLevel;
}

void OldDeviceDetection::Set30FPS() {
    TXQuennetSettings::instance->SetFpsSettigns(true);
}

void OldDeviceDetection::Set60FPS() {
    TXQuennetSettings::instance->SetFpsSettigns(false);
}

void OldDeviceDetection::OnCreated() {
    // Without the flag asset nothing is subscribed, so the scene handler can use the flag
    // unchecked. The starting routine later destroys the object.
    if (!isOldDevice) return;
    isOldDevice->value = IsChinese();
    Scenes::Loaded().Add(this, &OldDeviceDetection::OnGameManagerStarted);
}

void OldDeviceDetection::OnDisable() {
    Scenes::Loaded().RemoveAll(this);
}

void OldDeviceDetection::OnGameManagerStarted() const {
    // A scene loaded before the A/B flags are ready leaves the provisional answer in place.
    if (*ABTestHandlerInterface::isInit) isOldDevice->value = CheckIfIsOldDevice() || IsChinese();
}

void OldDeviceDetection::SetFrameRate() const {
    const auto& settings = TXQuennetSettings::instance;
    if (settings->overrideFpsSettings) settings->SetFpsSettigns(isOldDevice->value);
}

Routine OldDeviceDetection::DecideWhenFlagsAreSettled() {
    co_await WaitForSettledFlags();
    if (!isOldDevice) {
        Destroy(Owner());
        co_return;
    }
    OnGameManagerStarted();
    if (isOldDevice->value) {
        // Vibration is switched off here but never on, so a device that is not old keeps its
        // setting.
        vibrationEnabled->SetValue(false);
        *HapticHelper::vibrationEnabled = false;
    }
    SetFrameRate();
}

void SpecialEffect::OnCreated() {
    if (!isOldDevice) SetEnabled(false);
}

void SpecialEffect::OnEnable() {
    if (isOldDevice && isOldDevice->value) Owner().SetActive(false);
}

}  // namespace Zelmor
