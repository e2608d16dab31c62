/*
 * Animates the scale of buttons: a short squash on a click, and two endless pulses that run while
 * their component is enabled. Each class records its object's scale at creation and returns to it
 * when its tween ends or is stopped, so repeated animations do not drift. The squash also locks
 * the button through BeginPress and unlocks it through EndPress.
 */
#include "ui/buttons/ButtonAnimations.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/device/Haptics.h"

namespace Zelmor {
namespace {

constexpr float kPressedScale = 0.85F;
constexpr float kPressDuration = 0.1F;  // each way
constexpr float kSwollenScale = 1.1F;

// The tween has no end of its own, so whoever starts it must kill it.
Tween Pulse(SceneObject& object, Vector3 scale) {
    return Tween::Scale(object, scale, 0.3F).Loops(Tween::kEndless, Loop::Yoyo);
}

}  // namespace

void ButtonAnimation::OnCreated() {
    defaultLocalScale = Owner().LocalScale();
}

void ButtonAnimation::OnClicked() {
    Haptics::Play(HapticKind::LightImpact);
    // Killing a running squash calls EndPress, which restores the scale and releases the lock
    // before the next squash begins.
    press.Kill();
    press = Tween::Scale(Owner(), defaultLocalScale * kPressedScale, kPressDuration)
                .Loops(2, Loop::Yoyo)
                .Unscaled()
                .OnStart(Bind(this, &ButtonAnimation::BeginPress))
                .OnComplete(Bind(this, &ButtonAnimation::EndPress))
                .OnKill(Bind(this, &ButtonAnimation::EndPress));
}

// Ending the press first drops its lock, so a squash that finishes later cannot make the button
// interactable during the game.
void ButtonAnimation::OnGameStart() {
    EndPress();
    if (const Ref<Button> button = GetButton()) button->interactable = false;
}

void ButtonAnimation::OnGameOver() const {
    if (const Ref<Button> button = GetButton()) button->interactable = true;
}

Ref<Button> ButtonAnimation::GetButton() const {
    return Owner().GetComponent<Button>();
}

// Takes the lock only if the button is interactable now, so EndPress will not enable one that
// something else had disabled.
void ButtonAnimation::BeginPress() {
    holdsLock = GetButton() && GetButton()->interactable;
    if (holdsLock) SetNonInterectable();
}

void ButtonAnimation::EndPress() {
    // The exchange clears the flag as it reads it, so a completion followed by a kill unlocks only
    // once.
    if (std::exchange(holdsLock, false)) SetInterectable();
    Owner().SetLocalScale(defaultLocalScale);
}

void ButtonAnimation::SetTappable(bool tappable) const {
    const Ref<Button> button = GetButton();
    if (!button) return;
    button->interactable = tappable;
    if (button->image) button->image->raycastTarget = tappable;
}

void Internal::ButtonAnimation::OnEnable() {
    Zelmor::ButtonAnimation::OnEnable();
    OnDisable();  // a copy of a live button has inherited the listener
    GetButton()->onClick.Add(this, &ButtonAnimation::OnClicked);
}

void Internal::ButtonAnimation::OnDisable() {
    if (const Ref<Button> button = GetButton()) button->onClick.RemoveAll(this);
}

void ButtonScaleAnim::OnEnable() {
    // Clears old tweens and restores the scale, so that the pulse starts from the recorded size.
    OnDisable();
    Pulse(Owner(), defaultScale * scaleTo);
}

void ButtonScaleAnim::OnDisable() {
    Tween::Kill(Owner());
    Owner().SetLocalScale(defaultScale);
}

void ButtonAnimationScale::OnEnable() {
    pulse = Pulse(Owner(), scale * kSwollenScale);
}

void ButtonAnimationScale::OnDisable() {
    pulse.Kill();
    Owner().SetLocalScale(scale);
}

}  // namespace Zelmor
