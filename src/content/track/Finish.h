#pragma once

#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class ChestAnimation;
class Portion;

struct FinishChannels {
    FinishChannels();

    /// Raised once for each racer, with whether it is the player.
    Ref<TXGameEventBool> enteringFinishLine;
};

void AddStartLine(SceneObject& portion);
/// Gives a bare, straight portion the finish line and what builds the score stairs.
void AddFinish(Portion& portion);
/// A treasure chest, about two units wide, that faces back along the track.
Ref<ChestAnimation> AddChest(SceneObject& parent);

}  // namespace Zelmor
