#pragma once

#include "engine/core/Event.h"
#include "engine/input/Finger.h"
#include "engine/scene/Component.h"

namespace Zelmor {

/// Turns swipes into moves in world units, while the game is started.
class SwipeControlSystem : public Component {
public:
    Event<> onMoveStart;
    Event<Vector2> onMove;
    Event<> onMoveEnd;
    float fingerSpeedCoef = 1;

    void StartStep() override;
    void OnGameHasStarted(bool started);

private:
    void OnSwipe(const Finger& finger);

    float screenToWorldCoef = 1;  // pixels per world unit at this object
};

}  // namespace Zelmor
