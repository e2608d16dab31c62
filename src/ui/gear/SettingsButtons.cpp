/*
 * Handles buttons behind the gear: the sound and vibration switches show their state and pass it
 * on, and the others open a page or the consent settings. ButtonSounds keeps a flag of its own,
 * loaded at the start and stored on a tap, while ButtonFX and ButtonVibrate read theirs from
 * shared values. The privacy button is shown or hidden when the publisher's answer arrives.
 */
#include "ui/gear/SettingsButtons.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/services/TXQuennet.h"
#include "publisher/Publisher.h"

namespace Zelmor {
namespace {

constexpr std::string_view kSoundKey = "SoundsIsOn";

}  // namespace

void ButtonSounds::StartStep() {
    isOn = StoredSettings::GetBool(kSoundKey);
    UpdateState();
}

void ButtonSounds::OnClicked() {
    isOn = !isOn;
    StoredSettings::SetBool(kSoundKey, isOn);
    UpdateState();
}

void ButtonSounds::UpdateState() const {
    buttonIsOn->SetActive(isOn);
    buttonIsOff->SetActive(!isOn);
    TXQuennet::SetSOUNDS_ON(isOn);
}

void ButtonFX::OnCreated() {
    if (!ABTestHandler::instance->USE_SOUNDS) Destroy(Owner());
}

void ButtonFX::OnClicked() const {
    // The images are refreshed after the manager has had the tap, so that they show the state it
    // leaves.
    if (SoundManager::instance) SoundManager::instance->OnClicked();
    ShowState();
}

// The button can be enabled before the sound manager exists, so this waits for it frame by frame,
// then one frame more before reading the state.
Routine ButtonFX::ShowStateWhenReady() const {
    while (!SoundManager::instance) co_await NextFrame();
    co_await NextFrame();
    ShowState();
}

void ButtonFX::ShowState() const {
    imageYES->SetActive(*SoundManager::isActivate);
    imageNO->SetActive(!*SoundManager::isActivate);
}

void ButtonVibrate::OnCreated() {
    // This comes before value() is read below, so that the default of off is already in place.
    SetDefaultValue();
    if (!Device::SupportsVibration()) Destroy(parent);
    *HapticHelper::vibrationEnabled = vibrationEnabled->value();
}

void ButtonVibrate::StartStep() {
    SetVisibility();
    if (!Device::SupportsVibration()) Destroy(Owner());
}

// Not a mere refresh: a second call undoes the first.
void ButtonVibrate::UpdateState() const {
    vibrationEnabled->SetValue(!vibrationEnabled->value());
    SetVisibility();
    *HapticHelper::vibrationEnabled = vibrationEnabled->value();
}

// Both parts show and hide together, unlike the sound switches, which swap two images.
void ButtonVibrate::SetVisibility() const {
    vibrateLeft->SetActive(vibrationEnabled->value());
    vibrateRight->SetActive(vibrationEnabled->value());
}

void ButtonSocialPage::OnClicked() const {
    Device::OpenUrl(address);
}

void ButtonGDPR::OnClicked() const {
    Publisher::HideCrossPromo();
    // ShowCrossPromo is handed over as the callback that brings back what was hidden above.
    Publisher::ShowConsentSettings(Publisher::ShowCrossPromo);
}

void GDPRHandler::OnCreated() {
    // An assigned button takes precedence over the search. If neither gives one, OnAnswer just
    // logs.
    if (buttonGDPR) return;
    if (const Ref<ButtonGDPR> button = Owner().GetComponentInChildren<ButtonGDPR>()) buttonGDPR = button->Owner();
}

void GDPRHandler::TestGDPR() {
    Publisher::RequestConsentApplies(Bind(this, &GDPRHandler::OnAnswer));
}

void GDPRHandler::OnAnswer(bool applies) const {
    if (buttonGDPR) buttonGDPR->SetActive(applies);
    Log::Write(LogLevel::Info, applies ? "GDPR APPLICABLE" : "GDPR NOT APPLICABLE");
}

}  // namespace Zelmor
