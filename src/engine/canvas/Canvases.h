#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace Zelmor {

class Canvas;
class GraphicStack;
class Layout;
class SceneObject;

/// Keeps the canvases fitted to the screen and laid out, passes fingers to their controls, and fills their draw lists
/// when a picture is drawn.
class Canvases : public Service<Canvases> {
public:
    /// Throws a `StartupError` when a font is missing.
    Canvases();
    ~Canvases();

    /// Runs every layout that is due, now instead of at the frame's end.
    static void ForceUpdate() { Get().Update(); }
    /// The object of the topmost graphic that takes a hit at this pixel; empty when the interface lets it through.
    static Ref<SceneObject> HitTest(Vector2 screenPoint);

    void Add(Canvas& canvas);
    void Add(Layout& layout);
    void Update();
    /// What is shown now, laid out. It holds until the next call.
    const GraphicStack& CurrentStack();

private:
    struct Workers;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Layout>> layouts;
    std::unique_ptr<Workers> workers;
};

}  // namespace Zelmor
