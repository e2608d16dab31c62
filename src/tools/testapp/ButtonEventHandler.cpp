/*
 * Keeps a test entry hidden until a button has been pressed often enough, then records the
 * unlocking in the stored settings. OnCreated applies the stored state and connects the button and
 * the scene events. Pausing or losing focus calls ResetCounter.
 */
#include "tools/testapp/ButtonEventHandler.h"

#include "engine/canvas/controls/Button.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoredSettings.h"
#include "tools/testapp/ButtonTestAppUAMarrowby.h"
#include "tools/testapp/CreativeTestCanvas.h"

namespace Zelmor {

void ButtonEventHandler::OnCreated() {
    ShowEntryIfUnlocked();
    if (const Ref<Button> unlock = Owner().GetComponentInChildren<Button>()) {
        unlock->onClick.Add(this, &ButtonEventHandler::OnClicked);
    }
    // Removing before adding keeps each handler registered once, even if this object has
    // subscribed before.
    Scenes::Loaded().Remove(this, &ButtonEventHandler::SceneManagerOnsceneLoaded);
    Scenes::Loaded().Add(this, &ButtonEventHandler::SceneManagerOnsceneLoaded);
    Scenes::Unloaded().Remove(this, &ButtonEventHandler::SceneManagerOnsceneUnloaded);
    Scenes::Unloaded().Add(this, &ButtonEventHandler::SceneManagerOnsceneUnloaded);
    Scenes::ActiveChanged().Remove(this, &ButtonEventHandler::SceneManagerOnactiveSceneChanged);
    Scenes::ActiveChanged().Add(this, &ButtonEventHandler::SceneManagerOnactiveSceneChanged);
}

void ButtonEventHandler::OnPauseChanged(bool isPaused) {
    if (isPaused) ResetCounter();
}

void ButtonEventHandler::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) ResetCounter();
}

void ButtonEventHandler::OnClicked() {
    ++touchCount;
    // The count must exceed the threshold, so the press that merely reaches it does not unlock
    // yet.
    if (touchCount <= kUnlockThreshold) return;
    ShowEntry(true);
    StoredSettings::SetBool(kUnlockedKey, true);
    // Saved in the same press, so that the entry is shown again at the next OnCreated.
    StoredSettings::Save();
}

Ref<CreativeTestCanvas> ButtonEventHandler::canvasTestAppTemplate() {
    return ButtonTestAppUAMarrowby::canvasTestAppTemplate();
}

void ButtonEventHandler::ShowEntryIfUnlocked() const {
    ShowEntry(StoredSettings::GetBool(kUnlockedKey, false));
}

void ButtonEventHandler::ShowEntry(bool shown) const {
    // With no entry assigned nothing is shown, but OnClicked still stores the unlocking.
    if (buttonTestAppUAMarrowby) buttonTestAppUAMarrowby->Owner().SetActive(shown);
}

}  // namespace Zelmor
