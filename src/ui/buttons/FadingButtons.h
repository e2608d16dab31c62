#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class CanvasGroup;
class Graphic;
class Image;
class Text;

/// Base of the buttons that take their colours from the settings and come and go through a canvas group.
class FadingButton : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> imageOutline;
    Ref<Image> imageMain;

protected:
    /// Switches the object on; it takes taps at once.
    void FadeIn(float duration) const;
    /// It takes no more taps, and its object goes off at the end.
    void FadeOut() const;
    void SetTappable(bool tappable) const;
    void Paint(Color outline, Color main) const;
};

class UIButtonNextLevel : public FadingButton {
public:
    Ref<Text> text;

    void StartStep() override;
    void Show() const;
    void Hide() const { FadeOut(); }
    void DOFadeOut() const { FadeOut(); }
};

/// It shows at a scale of `kShownScale`, so what is under it is made that much smaller.
class UIButtonClaim : public FadingButton {
public:
    static constexpr float kShownScale = 2;

    Ref<Text> text;

    void StartStep() override;
    void Show() const;
    void Hide() const;
};

/// Plays the level just won again.
class UIButtonReset : public FadingButton {
public:
    Ref<GlobalBool> useResetButton;
    Ref<Image> imageIcon;

    void OnCreated() override;
    void StartStep() override;
    void Show();
    /// Steps back one level, once for each `Show`. The reload is bound to the same click.
    void OnClicked();
    void OnClickedButtonNextLevel() const { FadeOut(); }

private:
    bool hasSteppedBack = false;
};

}  // namespace Zelmor
