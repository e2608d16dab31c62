#pragma once

#include <string>

#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class CanvasGroup;
class Text;

/// The cohort picker's chooser: each tap shows the next running test.
class ButtonValidateABTest : public Component {
public:
    static constexpr std::string_view kNothingToChoose = "NO TEST RUNNING";

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> text;
    int indexAbTest = 0;

    /// The cohort to store: the test last shown, or the player's own until another is shown.
    const std::string& testGroup() const { return shownTest; }

    void OnEnable() override { InitTextWithCurrentABTest(); }
    void InitTextWithCurrentABTest();
    void OnClicked() { UpdateText(); }
    void UpdateText();

private:
    std::string shownTest;
};

/// An invisible button for developers. Eleven taps open a chooser of cohorts; one more stores the choice and restarts
/// the game from the services scene.
class ButtonABTest : public Component {
public:
    /// The template that is shown during the restart.
    static constexpr std::string_view kLoadingPage = "CANVAS UI LOADING PAGE";

    Ref<TXGameEvent> onClickedButtonAbTestEvent;
    Ref<CanvasGroup> canvasGroup;
    Ref<ButtonValidateABTest> buttonValidateABTest;
    Ref<Text> text;

    /// Only the settings scene's lasting objects and the publisher's survive it.
    static void DestroyEverythingAndReload();

    void OnCreated() override { Reset(); }
    void OnClicked();
    void OnGameStarted(bool isStarted);
    void OnGameManagerStarted() { Reset(); }
    /// Closes the chooser and forgets the taps.
    void Reset();
    void EnableButtonValidate() const;

private:
    void OpenChooser();
    void Confirm();

    int countTap = 0;
    bool isChoosing = false;
};

}  // namespace Zelmor
