/*
 * Drives a fade by the time since it began. `Show` and `Hide` start a transition, and `FrameStep`
 * sets the alpha each frame until the end, when a shown view gets its touches back and the
 * finishing event fires.
 */
#include "framework/components/View.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"

namespace Zelmor {

void FadingView::FrameStep() {
    if (!m_InTransition) return;
    const auto elapsed = static_cast<float>(Time::Now() - m_StartTime);
    // A duration of zero is covered too: 0 < 0 fails, so progress is 1 at once and nothing is
    // divided by zero.
    const float progress = elapsed < m_Duration ? elapsed / m_Duration : 1;
    m_Group->alpha = m_Visible ? progress : 1 - progress;
    if (progress < 1) return;
    m_InTransition = false;
    SetTouchable(m_Visible);
    OnTransitionFinished.Invoke();
}

void FadingView::Init() {
    m_Visible = false;
    m_Group->alpha = 0;
    SetTouchable(false);
}

void FadingView::Show(std::string_view /*callerFilePath*/) {
    Transition(true);
    OnShow.Invoke();
}

void FadingView::Hide() {
    if (m_Visible) Transition(false);
    OnHide.Invoke();
}

void FadingView::Transition(bool visible) {
    m_Visible = visible;
    m_StartTime = Time::Now();
    m_InTransition = true;
    m_Duration = visible ? m_FadeInDuration : m_FadeOutDuration;
    SetTouchable(false);
}

void FadingView::SetTouchable(bool touchable) {
    m_Group->interactable = touchable;
    m_Group->blocksRaycasts = touchable;
}

}  // namespace Zelmor
