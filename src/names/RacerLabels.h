#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class FlagAndNicknameInGame;
class PlayerBase;

/// Gives every racer of a level its label, and keeps the labels facing the camera.
class RacerLabels : public Component {
public:
    Ref<FlagAndNicknameInGame> labelTemplate;
    /// The labels follow from the start, but are drawn only in the race: on the start screen they would run into it.
    Ref<GlobalBool> gameHasStarted;

    /// Comes after the game manager's, which makes the racers.
    void StartStep() override;
    void AfterFrameStep() override;

private:
    void AddLabel(const PlayerBase& racer);

    std::vector<Ref<FlagAndNicknameInGame>> labels;  // the player's first
};

}  // namespace Zelmor
