/*
 * Carries a loading bar across scene loads. StartStep begins a slow fill and listens for scene
 * changes; HandOver replaces it with a fast fill once a TXQuennet exists, and OnFilled then raises
 * the event and waits for one more change, on which Leave removes the page. The subscriptions are
 * swapped in that order, so each scene change reaches only the stage that is due.
 */
#include "ui/panels/UILoadingPage.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/services/TXQuennet.h"
#include "framework/utilities/SUtil.h"
#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {
namespace {

constexpr float kSlowFill = 3;
constexpr float kFinalFill = 1;
constexpr float kTopSpeed = 10;

}  // namespace

void UILoadingPage::StartStep() {
    if (!useLoadingPage->value) {
        Destroy(Owner());
        return;
    }
    Owner().Root().KeepAcrossLoads();
    Scenes::ActiveChanged().Add(this, &UILoadingPage::HandOver);
    if (canvasGroup) SUtil::EnableCG(canvasGroup);
    StartRoutine(StartFilling());
}

void UILoadingPage::OnDisable() {
    Scenes::ActiveChanged().RemoveAll(this);
}

Routine UILoadingPage::StartFilling() {
    co_await NextFrame();
    background->color = MenuManagerSettings::instance->loadingPageBackgroundColor;
    LOGO->SetActive(useLogo->value);
    // HandOver may have run during the frame waited above; resetting the bar now would kill its
    // fill, and with it the OnFilled callback.
    if (isHandingOver) co_return;
    fillImage->SetFillAmount(0);
    Fill(kSlowFill);
}

Tween UILoadingPage::Fill(float duration) {
    Tween::Kill(fillImage);
    return CanvasTween::FillAmount(fillImage, 1, duration).Ease(Easing::Linear).Unscaled();
}

void UILoadingPage::HandOver() {
    Log::Info("UILoadingPage SceneManagerOnactiveSceneChanged1");
    const Ref<TXQuennet> wrapper = World::FindFirst<TXQuennet>();
    // The subscription stays, so the next scene change tries again.
    if (!wrapper) return;
    Scenes::ActiveChanged().RemoveAll(this);
    if (!TXQuennet::isInit()) TXQuennet::instance = wrapper;

    isHandingOver = true;
    const Tween fill = Fill(kFinalFill)
                           .OnStart(Bind(onLoadingPageStartAnim, &TXGameEvent::Raise))
                           .OnComplete(Bind(this, &UILoadingPage::OnFilled));
    // Speeds up the fill's own clock from 1 to 10 over one second. The one-second fill therefore
    // ends after roughly 0.37 s, since t + 4.5t² reaches 1 there.
    Tween::Value(1, kTopSpeed, kFinalFill, [fill](float speed) { fill.TimeScale(speed); })
        .Ease(Easing::Linear)
        .Unscaled();
}

void UILoadingPage::OnFilled() {
    // Subscribed before the event is raised, so that a scene change set off by a listener is not
    // missed.
    Scenes::ActiveChanged().Add(this, &UILoadingPage::Leave);
    Log::Info("UiLoadingPage onLoadingPageFillAmountImageDone.Raise");
    onLoadingPageFillAmountImageDone->Raise();
}

void UILoadingPage::Leave() {
    Log::Info("UILoadingPage SceneManagerOnactiveSceneChanged2");
    Owner().SetActive(false);
    Destroy(Owner().Parent());
}

}  // namespace Zelmor
