#pragma once

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "framework/utilities/Layers.h"

namespace Zelmor {

/// The scene objects of one ladder, and how it stands while it is built. A default one has no objects and no rungs.
struct Ladder {
    /// What a rung can strike.
    static constexpr LayerMask kTrack{Layers::Ground, Layers::Wall, Layers::Obstacle, Layers::Danger, Layers::Slide};

    static Ladder Create(const Ref<SceneObject>& parent, Vector3 foot, Quaternion facing, float tilt);
    /// Turns the rungs' positions, lowest first, into the points that are tested against the track: all but the lowest,
    /// and two more beyond the top.
    static void ToProbePoints(std::vector<Vector3>& rungPositions);
    /// The haptic of so many pieces coming apart.
    static void FeelBreak(int pieces);

    Ref<SceneObject> currentStickParent;  // at the foot; the fall turns it
    Ref<SceneObject> currentStickChild;   // tilted within it; holds the climber and the rungs
    Ref<SceneObject> playerPosInLadder;   // the climber, which the racer's body follows
    float upVectorAngle = 0;              // the tilt
    bool collisionAgainstWall = false;    // it leans no further
    bool isCounted = false;               // for quests and release boosts

    int RungCount() const;
    /// From 0 for a single rung to 1 for eleven or more.
    float BoostShare() const;
};

}  // namespace Zelmor
