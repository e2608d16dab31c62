/*
 * Runs a countdown on a timer that is made on demand, and lets the derived classes add their
 * effects to it. `Initialize` makes the timer and connects its ticks and its stop to `Tick` and
 * `EndOfCountdown`. The overrides call the `Delay` version as well, before or after their own
 * work.
 */
#include "framework/time/Delay.h"

#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

void Delay::StartStep() {
    if (atStart) StartCountdown();
}

void Delay::Initialize() {
    // Starting and resetting both come through here; the check keeps a second timer from being
    // made.
    if (IsInitialized()) return;
    Timer& made = timer->emplace(delay);
    made.Ticked.Add(this, &Delay::Tick);
    made.Stopped.Add(this, &Delay::EndOfCountdown);
}

void Delay::StartCountdown() {
    Initialize();
    timer->value().Start();
}

void Delay::ResetCountdown() {
    Initialize();
    timer->value().ForceStop();
}

void DelayBar::Initialize() {
    if (IsInitialized()) return;
    images = Owner().GetComponentsInChildren<Image>();
    ShowImages(false);
    Delay::Initialize();
}

void DelayBar::StartCountdown() {
    Delay::StartCountdown();
    // With a delay of zero or less the bar stays hidden.
    ShowImages(delay > 0);
}

void DelayBar::Tick(Timer& running) {
    for (const Ref<Image>& image : images) {
        image->SetFillAmount(isInversed ? running.LeftNormalized() : running.PastNormalized());
    }
    Delay::Tick(running);
}

void DelayBar::ShowImages(bool shown) const {
    for (const Ref<Image>& image : images) image->SetEnabled(shown);
}

void DelayEvent::EndOfCountdown(Timer& stopped) {
    boundEvent.Invoke();
    Delay::EndOfCountdown(stopped);
}

void DelaySceneObjectActivation::Initialize() {
    Delay::Initialize();
    // Sets the opposite of the final state: with `toActive` true, the objects are inactive until
    // the countdown ends. This happens on every call, even when the timer already exists.
    DisplaySceneObjects(!toActive);
}

void DelaySceneObjectActivation::EndOfCountdown(Timer& stopped) {
    DisplaySceneObjects(toActive);
    Delay::EndOfCountdown(stopped);
}

void DelaySceneObjectActivation::DisplaySceneObjects(bool active) const {
    for (const Ref<SceneObject>& object : sceneObjects) {
        // Empty entries in the list are skipped.
        if (object) object->SetActive(active);
    }
}

}  // namespace Zelmor
