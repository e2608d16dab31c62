#pragma once

#include <vector>

#include "framework/components/TXBehaviour.h"
#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// A racer's marker.
class UIRaceProgression : public TXBehaviour {};

/// Moves the racers' markers along a bar, and tells when the player takes or loses the lead. The markers and the two
/// ends are siblings.
class UIRaceProgressionManager : public TXBehaviour {
public:
    Ref<GlobalInt> totalOpponentRacerCount;
    Ref<UIRaceProgression> _progressionPlayer;
    std::vector<Ref<UIRaceProgression>> _progressionChallengers;
    Ref<GlobalFloat> _progressionPourcentPlayer;
    Ref<GlobalListFloat> _progressionPourcentChallengers;
    Ref<SceneObject> refPos0;
    Ref<SceneObject> refPos1;
    /// With 1 or 2.
    Ref<TXGameEventInt> OnPlayerRankChanged;
    /// How far ahead an opponent's marker must be to take the lead from the player.
    float minDistToChangeRank = 5;

    void OnCreated() override { Init(); }
    void OnGameManagerStarted() const { InitRacer(); }
    void OnUpdate(bool gameHasStarted);

    void Init();
    void InitRacer() const;
    void SetUIPosition();

private:
    /// Caps the share at 1, and answers with the marker's x.
    float Place(const UIRaceProgression& marker, float& share) const;
    void UpdateRank(float playerLead);

    Vector3 pos0;
    Vector3 distance;
    int playerRank = 0;  // until the first placement
};

}  // namespace Zelmor
