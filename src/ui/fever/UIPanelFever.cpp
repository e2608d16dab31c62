/*
 * Drives the fever gauge as a state machine: a feed raises currentAmount, the displayed value
 * chases it, then the gauge waits, drains and hides. The displayed value lives in the shared
 * FeverSettings instance, while state, alpha and timers belong to the panel. OnUpdate advances one
 * state a frame and stands still during a fever, which begins when the value passes the trigger
 * and lasts until OnFeverDone or Init clears it. With the button option a full gauge only offers
 * the button, and the tap raises onFeverTriggered; otherwise the event follows at once.
 */
#include "ui/fever/UIPanelFever.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Time.h"
#include "ui/fever/ButtonFever.h"
#include "ui/settings/FeverSettings.h"
#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {
namespace {

constexpr float kTriggerValue = 0.99F;
/// The value eases towards a target this far past the amount, so that it reaches the amount in finite time.
constexpr float kOvershoot = 0.1F;
constexpr float kEmptyValue = 0.03F;
constexpr float kPunch = 1.2F;
constexpr float kPunchLeg = 0.15F;
constexpr float kDoneFade = 0.3F;

float& Value() {
    return FeverSettings::instance->currentValue;
}

}  // namespace

MenuManagerSettings& UIPanelFever::settings() {
    return *MenuManagerSettings::instance;
}

FeverSettings& UIPanelFever::feverSettings() {
    return *FeverSettings::instance;
}

void UIPanelFever::OnCreated() {
    if (!useFever->value) {
        Destroy(Owner());
        return;
    }
    container->Hide();
    if (!feverSettings().triggerFeverWithButton) Destroy(buttonFever->Owner());
    isEnabled = false;
    defaultScale = container->gameObject->LocalScale();
}

void UIPanelFever::Add1Fever() {
    if (isInFever) return;
    const FeverSettings& tuning = feverSettings();
    currentAmount += tuning.incrementalValue;
    currentTimeStamp = tuning.timeStamp;
    // A nearly full amount counts as full: with an acceptable value of 0.9, a feed that lifts 0.85
    // to 0.95 sets 1, so the displayed value can go on to pass the trigger.
    if (currentAmount > tuning.acceptableValueToTriggerFever) currentAmount = 1;
    // While the gauge is filling, the new amount is enough. The steps below restart a gauge that
    // was idle, waiting or draining.
    if (STATE_ == FEVER_STATE::INCREMENT) return;

    frameStamp = kFramesToWait;
    STATE_ = FEVER_STATE::INCREMENT;
    currentAmount = std::max(currentAmount, tuning.giveALittleBitFeverAt0);
    isEnabled = true;
    // Hiding switched the canvas off too: activating the object alone would leave the gauge unseen.
    container->Show(currentAlpha, false, false);
    // StepDecrement raises this speed as it runs, so a drain after a new feed has to begin at the
    // base speed again.
    currentDecrementSpeed = tuning.decrementalSpeed;
}

void UIPanelFever::OnUpdate() {
    if (!isEnabled || isInFever) return;
    const float dt = Time::Delta();
    switch (STATE_) {
        case FEVER_STATE::INCREMENT:
            return StepIncrement(dt);
        case FEVER_STATE::PAUSE:
            return StepPause(dt);
        case FEVER_STATE::DECREMENT:
            return StepDecrement(dt);
        case FEVER_STATE::IN_FEVER:
        case FEVER_STATE::IDLE:
            return;
    }
}

void UIPanelFever::StepIncrement(float dt) {
    if (Value() > kTriggerValue) {
        FeverTriggeredLogic();
    } else {
        if (Value() < currentAmount) {
            // With an amount of 0.5 and a value of 0.4 the gap is 0.2, and at 0.5 a gap of 0.1 is
            // still left, so the value crosses the amount instead of creeping towards it.
            Value() += (currentAmount + kOvershoot - Value()) * feverSettings().incrementalSmoothSpeed * dt;
        } else if (FrameWaitIsOver()) {
            STATE_ = FEVER_STATE::PAUSE;
        }
        imageFill->SetFillAmount(Value());
    }
    if (currentAlpha < 1) SetAlpha(currentAlpha + dt / feverSettings().fadeSpeed);
}

void UIPanelFever::StepPause(float dt) {
    currentAlpha = 1;
    currentTimeStamp -= dt / feverSettings().timeStamp;
    // The timer is tested first, so the frame wait starts to count only when the timer has run
    // out.
    if (currentTimeStamp <= 0 && FrameWaitIsOver()) STATE_ = FEVER_STATE::DECREMENT;
}

void UIPanelFever::StepDecrement(float dt) {
    if (Value() < 0) {
        Value() = 0;
        currentAmount = 0;
        imageFill->SetFillAmount(0);
        return;
    }
    Value() -= currentDecrementSpeed * dt;
    currentAmount = Value();
    imageFill->SetFillAmount(Value());
    currentDecrementSpeed += feverSettings().decrementalSpeedAcceleration * dt;
    // The fade starts while a sliver of up to 0.03 is left, so the gauge vanishes as it runs
    // empty.
    if (Value() <= kEmptyValue) SetAlpha(currentAlpha - dt / feverSettings().fadeSpeed);
    if (currentAlpha <= 0 && FrameWaitIsOver()) GoIdle();
}

// One counter serves the filling, waiting and draining states. From 10 it answers false ten times
// and true on the eleventh call, and it is then rewound for the next wait.
bool UIPanelFever::FrameWaitIsOver() {
    if (frameStamp > 0) {
        --frameStamp;
        return false;
    }
    frameStamp = kFramesToWait;
    return true;
}

void UIPanelFever::SetAlpha(float alpha) {
    currentAlpha = alpha;
    container->canvasGroup->alpha = alpha;
}

void UIPanelFever::GoIdle() {
    STATE_ = FEVER_STATE::IDLE;
    isEnabled = false;
    container->canvasGroup->alpha = 0;
    container->Hide();
}

// Setting isInFever freezes OnUpdate and makes Add1Fever ignore feeds. The value and the amount
// are emptied here already, although the image is left showing a full gauge.
void UIPanelFever::FeverTriggeredLogic() {
    imageFill->SetFillAmount(1);
    STATE_ = FEVER_STATE::IN_FEVER;
    isInFever = true;
    Value() = 0;
    currentAmount = 0;
    if (feverSettings().triggerFeverWithButton) {
        buttonFever->Activate(Bind(this, &UIPanelFever::OnClickedTriggerButton));
        CanvasTween::Fade(container->canvasGroup, 0, feverSettings().fadeSpeed);
        return;
    }
    const Ref<SceneObject> gauge = container->gameObject;
    // The callback holds its own copies of the object and its first scale, so the punch ends on
    // exactly that size without reading the panel.
    Tween::Scale(gauge, Vector3{kPunch}, kPunchLeg)
        .Relative()
        .Loops(2, Loop::Yoyo)
        .OnComplete([gauge, scale = defaultScale] { gauge->SetLocalScale(scale); });
    onFeverTriggered->Raise();
}

// Desactivate removes this callback from the trigger buttons, so a second tap does not raise the
// event again.
void UIPanelFever::OnClickedTriggerButton() {
    onFeverTriggered->Raise();
    isInFever = true;
    buttonFever->Desactivate();
}

void UIPanelFever::OnGameStarted(bool isStarted) {
    if (!isStarted) Init();
}

void UIPanelFever::OnLevelCompleted(int /*level*/, bool /*success*/, int /*score*/) {
    Init();
}

// isInFever stays true until the image has drained, so feeds in these 0.3 seconds are ignored and
// OnUpdate does not write to the image while the tween does.
void UIPanelFever::OnFeverDone() {
    Value() = 0;
    currentAmount = 0;
    CanvasTween::Fade(container->canvasGroup, 0, kDoneFade);
    CanvasTween::FillAmount(imageFill, 0, kDoneFade).OnComplete(Bind(this, [this] {
        currentAmount = 0;
        imageFill->SetFillAmount(0);
        currentAlpha = 0;
        isEnabled = false;
        isInFever = false;
    }));
}

void UIPanelFever::Init() {
    Value() = 0;
    STATE_ = FEVER_STATE::IDLE;
    currentAmount = 0;
    imageFill->SetFillAmount(0);
    currentAlpha = 0;
    container->Hide();
    isEnabled = false;
    isInFever = false;
    Setup();
}

void UIPanelFever::Setup() {
    const FeverSettings& tuning = feverSettings();
    imageBack->color = tuning.feverBarBack;
    imageFill->sprite = tuning.gradientFever;
    imageBorder->color = tuning.feverBarBorder;
    text->color = tuning.feverBarTextColor;
    // Without the tap to start a fever the button has removed itself.
    if (buttonFever) buttonFever->Setup(tuning);
    STATE_ = FEVER_STATE::IDLE;
}

}  // namespace Zelmor
