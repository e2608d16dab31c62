#pragma once

#include "framework/events/TXGameEvent.h"
#include "ui/panels/UIPanelInterface.h"

namespace Zelmor {

class FillImage;
class FillImageRace;
class FillImageWithIcon;
class StarsPanel;
class UIBandeauSuccessGameOver;
class UIGridManager;
class UILogo;
class UIProgression;
class UITutoContainer;

/// What is seen over the race. Of its progress widgets it keeps the one that the menu settings choose, and passes the
/// level's progress on to it.
class UIPanelInGame : public UIPanelInterface {
public:
    Ref<TXGameEvent> onClickedStartButton;
    Ref<GlobalBool> useLogo;
    Ref<GlobalBool> displayTextLevel;
    /// When false, the first touch starts the race.
    Ref<GlobalBool> useButtonToStart;
    Ref<UITutoContainer> tutoContainer;
    Ref<UILogo> logo;
    Ref<UIGridManager> uiGridManager;
    Ref<FillImage> fillImage;
    Ref<FillImageRace> fillImageRace;
    Ref<FillImageWithIcon> FillImageIcon;
    Ref<UIBandeauSuccessGameOver> uiBandeauStartBonusLevel;
    Ref<StarsPanel> starsPanel;
    Ref<UIProgression> currentUiProgression;
    /// In this scene.
    bool alreadyShown = false;

    void OnCreated() override;
    void StartStep() override;

    void OnGameManagerStarted();
    void OnGameHasStarted(bool isStarted);
    void Setup();
    void ShowTuto() const;
    void DOOnStart() const;
    void OnScoreUpdated() const;
    void DOUIBonusLevelAnimATSTART(bool showBonusBandeau) const;

    void Init(int currentLevel, int steps) const;
    void Increment() const;
    void Increment(bool isPerfect) const;
    void Increment(float pourcentToAdd) const;
    void ForceProgression(int step) const;
    void ForceProgression(float currentProgression) const;
    void DecrementProgression(int amount) const;
    void DecrementProgression(float amount) const;

private:
    void KeepChosenWidget();
    bool IsKept(const Ref<UIProgression>& widget) const;
    void FreeLevelText() const;
    void DismissBonusBanner() const;
    void OnSceneChanged() { alreadyShown = false; }
    Routine WaitForTouch() const;
};

}  // namespace Zelmor
