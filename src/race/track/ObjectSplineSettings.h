#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// Says how a prop or a tiler of a portion is fitted to each racer's copy of the track.
class ObjectSplineSettings : public Component {
public:
    bool dontScale = false;         // keep its width whatever the lanes' width
    bool moveOnPlayerLane = false;  // on a spline, it is the parent that moves
    bool onlyForPlayer = false;
    bool onlyForOpponent = false;

    bool BelongsOnTrack(bool isPlayer) const { return isPlayer ? !onlyForOpponent : !onlyForPlayer; }
};

}  // namespace Zelmor
