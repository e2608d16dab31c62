#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "framework/values/GlobalValues.h"
#include "ui/panels/PanelElements.h"

namespace Zelmor {

class Image;
class Text;

/// An instruction on a breathing plate. A touch dismisses it, though not before it can have been read.
class UITutoContainer : public UIElement {
public:
    Ref<Text> text;
    /// Each time it is enabled it takes the next of these, if there are any.
    Ref<GlobalListString> tutoTexts;
    Ref<GlobalBool> useButtonToStart;
    /// When false, it removes itself at its creation.
    Ref<GlobalBool> showTuto;
    Ref<Image> imageBack;

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override { DisableTouch(); }

    /// The next instruction, translated.
    std::string GetTutoText();
    void SetText();
    void SetText(const std::string& shown) const;

    void Show() override;
    /// Does nothing while the instruction is still fresh.
    void Hide() override;
    void HideCallback() const;
    void ForceHideTuto();
    void ForceHide() {}

    void OnClickedStart();
    void GameHasStarted(bool isStarted) const;
    void OnLevelCompleted(int level, bool isSuccess, int score) const;

    void EnableTouch();
    void DisableTouch();

private:
    Routine LetItBeRead();

    int tutoIndex = 0;
    bool canBeDisabled = false;
    bool touchEnabled = false;
    Tween fadeAway;
};

}  // namespace Zelmor
