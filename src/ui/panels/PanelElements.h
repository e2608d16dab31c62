#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class CanvasGroup;

/// Something that is shown and hidden through its canvas group.
class UIElement : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    virtual void Show();
    virtual void FadeIn();
    virtual void StartAnim() {}
    virtual void Hide();
    virtual void FadeOut();
    virtual void StopAnim() {}
};

class UILogo : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    void Show(float scale) const;
    /// Shrinks and fades away.
    void Hide() const;
};

/// Remembers where its object first stood.
class SavePositionAwakeAndResetOnEnable : public Component {
public:
    Vector3 localPosition;

    void INIT();

private:
    bool isInit = false;
};

/// For an element that outlives scenes: each load stops its motion and gives it back its scale.
class ResetMenuManagerElementSceneLoaded : public Component {
public:
    /// Takes the present scale as the one to return to.
    void DOAwake();
    void StartStep() override;

private:
    void Reset() const;

    Vector3 scale = kOne;
};

}  // namespace Zelmor
