#pragma once

#include "race/racers/PlayerBase.h"

namespace Zelmor {

class Player;

/// A computer racer. It decides by itself when to climb, and paces itself so as to stay close to the player.
class Opponent : public PlayerBase {
public:
    static Ref<GlobalFloat> progressionRacePlayer();

    /// Also draws this race's temperament.
    void SetPlayer(const Ref<Player>& rival);
    /// One climbing step now, whatever lies ahead.
    void ForceMoveUp();

    void DoUpdate(bool gameHasStarted) override;
    void DoCollisionWith(int layer, float bumpForce, float slowDown) override;
    void PrepareGameOver(const std::string& why) override;

private:
    float Lead() const;
    void Pace();
    /// An opponent far ahead wastes a ladder or two in the open.
    bool TakeRandomLadder();
    void HoldOrRelease(bool hasReasonToClimb);
    void Hold();
    /// Nothing befalls an opponent that the player sees behind.
    bool IsSpared() const;

    Ref<Player> player;
    double holdUntil = 0;
    bool forceMoveUp = false;  // since the last frame
    float distanceToRandomlyCreateALadder = 0;
    int maxRandomLadder = 0;
    int winLoseCount = 0;
    bool fasterThanTheOpponentAtStart = false;
};

}  // namespace Zelmor
