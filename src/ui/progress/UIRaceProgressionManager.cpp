/*
 * Turns each racer's share of the course into a marker position between two end points, then
 * compares the markers' x to decide whether the player is first. `Init` must measure the ends
 * before `SetUIPosition` can place the markers.
 */
#include "ui/progress/UIRaceProgressionManager.h"

#include <algorithm>

namespace Zelmor {

void UIRaceProgressionManager::OnUpdate(bool gameHasStarted) {
    if (gameHasStarted) SetUIPosition();
}

void UIRaceProgressionManager::Init() {
    pos0 = refPos0->LocalPosition();
    distance = kRight * (refPos1->LocalPosition().x - pos0.x);
    InitRacer();
}

void UIRaceProgressionManager::InitRacer() const {
    const int opponents = std::max(totalOpponentRacerCount->value, 0);
    _progressionPourcentChallengers->value.assign(opponents, 0);
    _progressionPourcentPlayer->value = 0;
    for (int index = 0; index < Count(_progressionChallengers); ++index) {
        SceneObject& marker = _progressionChallengers[index]->Owner();
        marker.SetActive(index < opponents);
        marker.SetLocalPosition(pos0);
    }
}

void UIRaceProgressionManager::SetUIPosition() {
    std::vector<float>& shares = _progressionPourcentChallengers->value;
    const int opponents = std::min({totalOpponentRacerCount->value, Count(shares), Count(_progressionChallengers)});
    const float player = Place(*_progressionPlayer, _progressionPourcentPlayer->value);
    float lead = 0;
    for (int index = 0; index < opponents; ++index) {
        // Stays 0 while the player leads: with the player at 40 and opponents at 30 and 47, it
        // goes 0, then -7.
        lead = std::min(lead, player - Place(*_progressionChallengers[index], shares[index]));
    }
    UpdateRank(lead);
}

float UIRaceProgressionManager::Place(const UIRaceProgression& marker, float& share) const {
    share = std::min(share, 1.0F);
    marker.Owner().SetLocalPosition(pos0 + distance * share);
    return marker.Owner().LocalPosition().x;
}

void UIRaceProgressionManager::UpdateRank(float playerLead) {
    const int rank = playerLead >= 0 ? 1 : 2;
    // The first placement is taken as the starting rank, without an event.
    if (playerRank == 0) playerRank = rank;
    // Losing the lead needs a gap above `minDistToChangeRank`: at 5, a lead of -7 gives rank 2 and
    // -4 changes nothing. Regaining it takes no more than drawing level.
    if (rank == playerRank || (rank == 2 && -playerLead <= minDistToChangeRank)) return;
    playerRank = rank;
    OnPlayerRankChanged->Raise(rank);
}

}  // namespace Zelmor
