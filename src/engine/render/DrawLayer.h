#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace Zelmor {

class Camera;

/// A draw list's place in a picture. Layers of equal order and distance are drawn in the order given.
struct DrawLayer {
    enum class Space {
        Overlay,  ///< Over all cameras.
        Camera,   ///< By `camera` alone, over all that it has drawn with a lower `sortingOrder`.
        World,    ///< By every camera that sees `layer`, behind whatever stands in front of it.
    };

    const DrawList* list = nullptr;  // stays as it is until the picture is drawn
    Space space = Space::Overlay;
    int sortingOrder = 0;
    Ref<Camera> camera;
    int layer = 0;
    Vector3 position = kZero;  // sorts it by distance within its order; clip rectangles lie at its z
};

}  // namespace Zelmor
