#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "framework/components/SingletonBehaviour.h"

namespace Zelmor {

class CanvasGroup;

/// A screen that fades in and out on the scaled clock. It starts hidden, and takes touches only while fully shown.
class FadingView : public Component {
public:
    Event<> OnHide;
    Event<> OnShow;
    Event<> OnTransitionFinished;
    float m_FadeInDuration = 0.3F;  // seconds
    float m_FadeOutDuration = 0.3F;
    Ref<CanvasGroup> m_Group;

    void OnCreated() override { Init(); }
    void FrameStep() override;

    /// Hides at once, with no event.
    virtual void Init();
    /// The path is for views that report who opened them; an override repeats the default.
    virtual void Show(std::string_view callerFilePath = __builtin_FILE());
    virtual void Hide();
    void Transition(bool visible);

    /// Shown, or on its way there.
    bool IsVisible() const { return m_Visible; }

private:
    void SetTouchable(bool touchable);

    bool m_Visible = false;
    bool m_InTransition = false;
    double m_StartTime = 0;
    float m_Duration = 0;
};

template <class T>
class View : public SingletonBehaviour<T, FadingView> {};

}  // namespace Zelmor
