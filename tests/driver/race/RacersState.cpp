/*
 * Adds the racers and the camera's place to the state. The player and the opponents go through the
 * same Describe, so their entries have the same keys.
 */
#include "driver/State.h"
#include "engine/render/Camera.h"
#include "race/GameManager.h"
#include "race/planks/BackPack.h"
#include "race/racers/Opponent.h"
#include "race/racers/Player.h"

namespace Zelmor {
namespace {

const char* NameOf(PLAYER_STATE state) {
    switch (state) {
        case PLAYER_STATE::WAIT:
            return "WAIT";
        case PLAYER_STATE::RUN:
            return "RUN";
        case PLAYER_STATE::MOVE_UP:
            return "MOVE_UP";
        case PLAYER_STATE::FALL:
            return "FALL";
        case PLAYER_STATE::FLY:
            return "FLY";
    }
    // Reached by a value outside the cases; with no default, compilers can warn of an enumerator
    // that has no case.
    return "";
}

Json Describe(const PlayerBase& racer) {
    return {{"state", NameOf(racer.playerState)},
            {"distance", racer.totalDistance},
            {"height", racer.playerTransform->LocalPosition().y},
            {"planks", racer.backPack->PlanksCount()},
            {"active", racer.IsActive()},
            {"winner", racer.isWinner}};
}

/// From the player's body, in the player's own frame: x to its right, y up, z forward.
Json CameraSeenFrom(const PlayerBase& player) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const SceneObject& frame = player.Owner();
    // Dot products with the player's axes turn the world offset into the player's frame: a camera
    // 3 up and 6 behind gives [0, 3, -6].
    const Vector3 offset = camera->Owner().Position() - player.playerTransform->Position();
    return {dot(offset, frame.Right()), dot(offset, frame.Up()), dot(offset, frame.Forward())};
}

}  // namespace

void DescribeRacers(Json& state) {
    // Set before the check, so that no race gives an empty array.
    Json& racers = state["racers"] = Json::array();
    const Ref<GameManager> race = GameManager::instance;
    if (!race || !race->GetPlayer()) return;
    racers.push_back(Describe(*race->GetPlayer()));
    for (const Ref<Opponent>& opponent : race->Opponents()) racers.push_back(Describe(*opponent));
    // Adding a key can move the values inside an ordered_json, so `racers` must not be used from
    // here on.
    state["camera"] = CameraSeenFrom(*race->GetPlayer());
}

}  // namespace Zelmor
