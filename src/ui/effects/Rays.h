#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

/// Sets the rays behind a prize turning, from upright and for ever. Each further `layer` turns more slowly.
inline Tween SpinRays(SceneObject& rays, int layer = 0) {
    Tween::Kill(rays);
    rays.SetLocalRotation(kNoRotation);
    return Tween::LocalRotate(rays, {0, 0, 360}, 5 + 3 * static_cast<float>(layer), Turn::Beyond360)
        .Ease(Easing::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
}

}  // namespace Zelmor
