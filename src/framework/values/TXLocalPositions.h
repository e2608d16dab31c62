#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

class SceneObject;

/// A pose relative to the parent.
struct TXLocalPositions {
    TXLocalPositions() = default;
    explicit TXLocalPositions(const SceneObject& object);
    TXLocalPositions(Vector3 position, Vector3 eulerAngles, Vector3 scale)
        : localPosition(position), localEulerAngles(eulerAngles), localScale(scale) {}

    /// Gives the object this pose.
    void SetLocalPositions(SceneObject& object) const;

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale;
};

}  // namespace Zelmor
