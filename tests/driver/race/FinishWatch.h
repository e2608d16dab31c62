#pragma once

#include "driver/Json.h"
#include "engine/core/Ref.h"

namespace Zelmor {

class GameManager;

/// Sees, frame by frame, how many planks the player carries into the finish.
class FinishWatch {
public:
    /// After every frame.
    void Note();
    /// Adds `stairs`, `top`, `stair` and `planksAtFinish`.
    void Describe(Json& state) const;

private:
    Ref<GameManager> race;
    int carried = 0;
    int planksAtFinish = -1;
};

}  // namespace Zelmor
