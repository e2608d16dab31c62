#pragma once

namespace Zelmor {

enum class PLAYER_STATE {
    WAIT = 0,
    RUN = 2,
    MOVE_UP = 3,  ///< Building and climbing a ladder.
    FALL = 4,     ///< Riding a falling ladder, or dead after a fall.
    FLY = 5,      ///< Carried by a jetpack or a slide.
};

/// The values of the animator's "STATE" parameter.
enum class RacerPose { Idle = 0, Running = 1, Airborne = 3, Climbing = 5, Riding = 6, Toboggan = 7, Pipe = 8 };

/// What a racer's latest cast in one direction met. A miss clears only `collision`.
struct CollisionInfo {
    bool collision = false;
    float collisionDistance = 0;
    float levelDistance = 0;  // where along the track the racer must stop; of the forward cast only
    int layer = 0;

    bool IsWithin(float distance) const { return collision && collisionDistance < distance; }
};

}  // namespace Zelmor
