#pragma once

#include "engine/tween/Tween.h"
#include "framework/components/TXBehaviour.h"

namespace Zelmor {

class Button;

/// Squashes the button on its object when `OnClicked` is called, and keeps it from a second tap meanwhile.
class ButtonAnimation : public Component {
public:
    void OnCreated() override;
    void OnEnable() override { press.Kill(); }
    void OnClicked();
    /// Between these two the button cannot be pressed.
    void OnGameStart();
    void OnGameOver() const;
    void SetInterectable() const { SetTappable(true); }
    void SetNonInterectable() const { SetTappable(false); }
    void OnUpdateWorldBuilder(int /*level*/) {}

protected:
    Ref<Button> GetButton() const;

private:
    void BeginPress();
    void EndPress();
    void SetTappable(bool tappable) const;

    Vector3 defaultLocalScale = kOne;
    Tween press;
    bool holdsLock = false;  // a button that its own click locked is not for the press to unlock
};

namespace Internal {

/// The same, listening to its button by itself.
class ButtonAnimation : public Zelmor::ButtonAnimation {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Internal

/// Breathes between its own scale and `scaleTo` times that, while enabled.
class ButtonScaleAnim : public TXBehaviour {
public:
    float scaleTo = 0.95F;

    void OnCreated() override { defaultScale = Owner().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 defaultScale = kOne;
};

class AnimButton : public ButtonScaleAnim {};

/// Swells by a tenth and back, while enabled. Unlike `ButtonScaleAnim`, it leaves its object's other tweens alone.
class ButtonAnimationScale : public Component {
public:
    void OnCreated() override { scale = Owner().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 scale = kOne;
    Tween pulse;
};

}  // namespace Zelmor
