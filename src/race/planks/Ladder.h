#pragma once

#include <span>

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Rigidbody;

/// The scene objects of one ladder, and how it stands while it is built. A default one has no objects and no rungs.
struct Ladder {
    struct Touches {
        bool track = false;
        bool danger = false;
    };

    /// Has room for so many rungs.
    static Ladder Create(const Ref<SceneObject>& parent, Vector3 foot, Quaternion facing, float tilt, int rungs);
    /// Turns a rung into debris that racers pass through.
    static Rigidbody& Loosen(Collider& rung);
    /// The haptic of so many pieces coming apart.
    static void FeelBreak(int pieces);

    Ref<SceneObject> currentStickParent;  // at the foot; the fall turns it
    Ref<SceneObject> currentStickChild;   // tilted within it; holds the climber, then the rungs
    Ref<SceneObject> playerPosInLadder;   // the climber, which the racer's body follows
    float upVectorAngle = 0;              // the tilt
    bool collisionAgainstWall = false;    // it leans no further
    bool isCounted = false;               // for quests and release boosts

    /// Lowest first.
    std::span<const Ref<SceneObject>> Rungs() const;
    int RungCount() const { return Count(Rungs()); }
    /// From 0 for a single rung to 1 for eleven or more.
    float BoostShare() const;
    /// How far it has fallen, in 0..360 degrees.
    float Pitch() const;
    /// Tests every rung but the lowest, and two rungs' room beyond the top, with a sphere each.
    Touches Probe(float radius) const;

    /// Moves the climber up, and answers where in the world it is then.
    Vector3 Climb(float distance) const;
    /// Between upright and flat. The objects follow at `ApplyTilt`.
    void Lean(float degrees) { upVectorAngle = Clamp(upVectorAngle + degrees, 0, 90); }
    void ApplyTilt() const { currentStickChild->SetLocalEulerAngles({upVectorAngle, 0, 0}); }
    /// Lets the rungs drop where they are, and answers how many there were.
    int Crumble() const;
};

}  // namespace Zelmor
