/*
 * Ties buttons to the sound manager: one component adds a click sound to its button, the other
 * flips the sound switch and redraws its mark from the current flag.
 */
#include "framework/feedback/SoundButtons.h"

#include "engine/canvas/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "framework/ab_tests/ABTestHandlerInterface.h"
#include "framework/feedback/SoundManager.h"

namespace Zelmor {

void ButtonOnClickedSound::OnCreated() {
    const Ref<Button> button = Owner().GetComponent<Button>();
    if (!button) return;
    button->onClick.RemoveAll(this);  // a copy of a live button has inherited the listener
    button->onClick.Add(this, &ButtonOnClickedSound::PlayClick);
}

void ButtonOnClickedSound::PlayClick() const {
    SoundManager::PlayFX(Sounds::kClick);
}

void UIButtonSound::StartStep() {
    if (*ABTestHandlerInterface::isInit) {
        UpdateImages();
    } else {
        Owner().SetActive(false);
    }
}

void UIButtonSound::OnClicked() const {
    // Until a manager is ready a tap changes nothing, since loading the stored value would
    // overwrite the flip.
    if (!SoundManager::instance) return;
    SoundManager::instance->OnClicked();
    UpdateImages();
}

void UIButtonSound::UpdateImages() const {
    imageNO->SetActive(!*SoundManager::isActivate);
}

}  // namespace Zelmor
