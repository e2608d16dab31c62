#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace Zelmor {

class Canvas;
class Layout;
class SceneObject;

/// Keeps the canvases fitted to the screen and laid out.
class Canvases : public Service<Canvases> {
public:
    /// Runs every layout that is due, now instead of at the frame's end.
    static void ForceUpdate() { Get().Update(); }
    /// The object of the topmost graphic that takes a hit at this pixel; empty when the interface lets it through.
    static Ref<SceneObject> HitTest(Vector2 screenPoint);

    void Update();
};

}  // namespace Zelmor
