#pragma once

#include "engine/core/Bounds.h"

namespace Zelmor {

class SceneObject;

class GameUtils {
public:
    /// Around every enabled renderer on the object and its active children.
    static Bounds GetBounds(const SceneObject& object);
};

class MaterialPropertyBlockUtils {
public:
    /// From the range a..b to y1..y2, unclamped.
    static float Map(float x, float a, float b, float y1, float y2) { return y1 + (x - a) * (y2 - y1) / (b - a); }
};

}  // namespace Zelmor
