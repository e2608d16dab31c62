#pragma once

#include <functional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/DrawLayer.h"

namespace Zelmor {

class Light;
class Renderer;

/// Everything that is there to be drawn. Components enter it while they are enabled.
class RenderWorld : public Service<RenderWorld> {
public:
    /// Asked once for each picture to append its layers, and never while nothing is drawn.
    std::function<void(std::vector<DrawLayer>& layers)> collectLayers;

    /// Both in the order in which they were enabled.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Light>> lights;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Ref<Renderer>>& Renderers() const { return renderers; }

private:
    std::vector<Ref<Renderer>> renderers;
};

}  // namespace Zelmor
