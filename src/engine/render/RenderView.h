#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace Zelmor {

/// Where one pass looks from, and at what.
struct RenderView {
    Vector3 position = kZero;
    Quaternion rotation = kNoRotation;
    Matrix4 viewProjection;
    LayerMask layers = LayerMask::All();
    float fogEnd = kInfinity;

    Vector3 Forward() const { return rotation * kForward; }
};

}  // namespace Zelmor
