#pragma once

#include <vector>

#include "race/planks/Ladder.h"

namespace Zelmor {

/// A racer's ladders. They are made with their objects and their `Stick` before the race, and each is used again once
/// it has stopped falling, so that climbing makes no scene objects. The rungs of a ladder used again lie on as debris.
class LadderStore {
public:
    /// Makes the ladders that a racer has at once under `parent`, each with room for so many rungs.
    void Prepare(const Ref<SceneObject>& parent, int rungs);
    /// A ladder at the foot, with no rungs. Makes one only while every ladder is still falling.
    Ladder Take(Vector3 foot, Quaternion facing, float tilt);

private:
    Ladder Make() const;
    bool IsFree(const Ladder& ladder) const;
    void ClearAway(const Ladder& ladder) const;

    std::vector<Ladder> ladders;
    Ref<SceneObject> parent;
    Ref<SceneObject> debris;  // the rungs of the ladders used again
    int rungs = 0;
};

}  // namespace Zelmor
