/*
 * Takes a label from a pool for each racer at the start, then turns the labels with the camera
 * after each frame.
 */
#include "names/RacerLabels.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "names/FlagAndNicknameInGame.h"
#include "race/GameManager.h"
#include "race/racers/Opponent.h"
#include "race/racers/Player.h"

namespace Zelmor {

void RacerLabels::StartStep() {
    const Ref<GameManager> race = GameManager::instance;
    if (!race || !race->GetPlayer() || !ABTestHandler::instance->FLAG_NICKNAME()) return;
    labelTemplate->InitPool(Owner());
    // The player goes first because the frame step points the front label at the current player.
    AddLabel(*race->GetPlayer());
    for (const auto& opponent : race->Opponents()) AddLabel(*opponent);
}

void RacerLabels::AfterFrameStep() {
    const Ref<Camera> camera = Camera::Main();
    // This check also protects the use of the game manager below: without one, the start step made
    // no labels.
    if (labels.empty() || !camera) return;
    // A change of skin replaces the player.
    if (const auto player = GameManager::instance->GetPlayer()) labels.front()->Follow(player->playerTransform);
    for (const auto& label : labels) {
        // Copying the camera's rotation keeps the labels parallel to the screen, wherever they
        // stand.
        label->Owner().SetRotation(camera->Owner().Rotation());
        label->Owner().GetComponent<Canvas>()->SetEnabled(gameHasStarted->value);
    }
}

void RacerLabels::AddLabel(const PlayerBase& racer) {
    labels.push_back(labelTemplate->GetPooledInstance<FlagAndNicknameInGame>()->INIT(racer.playerTransform));
}

}  // namespace Zelmor
