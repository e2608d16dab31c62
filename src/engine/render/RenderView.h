#pragma once

#include <optional>

#include "engine/core/LayerMask.h"
#include "engine/render/Frustum.h"

namespace Zelmor {

/// Where one pass looks from, and at what.
struct RenderView {
    Vector3 position = kZero;
    Quaternion rotation = kNoRotation;
    Matrix4 viewProjection;
    LayerMask layers = LayerMask::All();
    float fogEnd = kInfinity;
    std::optional<Frustum> shadowed;  // the space that the shadow map covers

    Vector3 Forward() const { return rotation * kForward; }
};

}  // namespace Zelmor
