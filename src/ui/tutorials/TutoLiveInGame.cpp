/*
 * Runs a tutorial zone from entry to exit. The zone spawns its hint up front, polls the touch
 * input each frame once entered, and destroys itself when it is left or the race stops.
 */
#include "ui/tutorials/TutoLiveInGame.h"

#include "engine/canvas/text/Text.h"
#include "engine/input/Input.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/settings/LevelInterface.h"
#include "race/GlobalVariables.h"

namespace Zelmor {

void TutoLiveInGameTemplateInterface::OnCreated() {
    // `GetTutoText` reads element 0, and `at` throws on an empty list.
    if (!tutoTexts->value.empty()) textStandard->SetText(GetTutoText());
}

std::string TutoLiveInGameTemplateInterface::GetTutoText() const {
    return TXLocalizationManager::Translate(tutoTexts->value.at(0));
}

void TutoLiveInGameInterface::OnCreated() {
    const Ref<LevelInterface> level = Owner().GetComponentInParent<LevelInterface>();
    if (!level || !level->isTutoLevel) {
        Destroy(Owner());
        return;
    }
    // Made with the level rather than on entry, so that the race does not stop to build it.
    hintSpawned = Instantiate(hintTemplate);
    hintSpawned->Owner().CreateAhead();
}

void TutoLiveInGameInterface::OnDestroy() {
    if (hintSpawned) Destroy(hintSpawned->Owner());
}

void TutoLiveInGameInterface::DOEnterZone(Collider& /*other*/) {
    // `isEntered` keeps a second trigger from starting another routine.
    if (gameHasStarted->value && !isEntered) StartRoutine(TouchListening());
}

void TutoLiveInGameInterface::DOExitZone(Collider& /*other*/) {
    if (gameHasStarted->value && isEntered) Finish();
}

Routine TutoLiveInGameInterface::TouchListening() {
    isEntered = true;
    while (gameHasStarted->value) {
        // Lifting the finger brings the hint up; touching again does not hide it, and it stays
        // until the zone goes.
        if (hintSpawned && !Input::IsTouched()) hintSpawned->SetActive(true);
        co_await NextFrame();
    }
    GlobalVariables::SetIsInLiveTuto(false);
    Finish();
}

void TutoLiveInGameInterface::Finish() {
    StopAllRoutines();
    isEntered = false;
    // `OnDestroy` then takes the hint along.
    Destroy(Owner());
}

}  // namespace Zelmor
