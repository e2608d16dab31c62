#pragma once

#include <string>

#include "framework/values/GlobalPlayerPrefs.h"
#include "ui/gear/GridTopLeftElement.h"

namespace Zelmor {

/// The sound switch that the publisher's ads go by.
class ButtonSounds : public GridTopLeftElement {
public:
    Ref<SceneObject> buttonIsOn;
    Ref<SceneObject> buttonIsOff;

    void StartStep() override;
    void OnClicked();
    void UpdateState() const;

private:
    bool isOn = false;
};

/// The switch of the game's own sound effects. It removes itself from a game without sound.
class ButtonFX : public Component {
public:
    Ref<SceneObject> imageYES;
    Ref<SceneObject> imageNO;

    void OnCreated() override;
    void OnEnable() override { StartRoutine(ShowStateWhenReady()); }
    void OnClicked() const;

private:
    Routine ShowStateWhenReady() const;
    void ShowState() const;
};

/// It removes itself from a device that cannot vibrate.
class ButtonVibrate : public GridTopLeftElement {
public:
    Ref<SceneObject> vibrateLeft;
    Ref<SceneObject> vibrateRight;
    Ref<GlobalPlayerPrefsBool> vibrationEnabled;
    Ref<SceneObject> parent;

    void OnCreated() override;
    void StartStep() override;
    void OnClicked() const { UpdateState(); }
    /// Flips the switch.
    void UpdateState() const;
    void SetVisibility() const;
    void SetDefaultValue() const { vibrationEnabled->ChangeDefaultValue(false); }
};

class ButtonSocialPage : public GridTopLeftElement {
public:
    std::string address;

    void OnClicked() const;
};

/// Opens the publisher's privacy settings.
class ButtonGDPR : public GridTopLeftElement {
public:
    void OnClicked() const;
};

/// Shows the privacy button only to players whom consent applies to.
class GDPRHandler : public Component {
public:
    Ref<SceneObject> buttonGDPR;

    void OnCreated() override;
    void StartStep() override { TestGDPR(); }
    void OnGameManagerHasStarted() { TestGDPR(); }
    void TestGDPR();

private:
    void OnAnswer(bool applies) const;
};

}  // namespace Zelmor
