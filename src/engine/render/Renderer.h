#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class RenderQueue;

/// Something that cameras draw while it is enabled, if they see its object's layer.
class Renderer : public Component {
public:
    /// Shared: a change to it shows on everything that uses it. Without one the renderer is plain white.
    MaterialPtr material;
    bool castShadows = true;  // only opaque meshes do
    bool receiveShadows = true;
    /// A higher order is drawn later. Canvases on the same camera are sorted by the same numbers.
    int sortingOrder = 0;

    /// Gives this renderer a copy of its material, unless nothing else uses the one that it has.
    Material& OwnMaterial();
    const Material& MaterialOrPlain() const;

    /// Valid on disabled renderers, inactive objects and templates too. Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Called for each view that the bounds reach into.
    virtual void Submit(RenderQueue& queue) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    int listIndex = 0;  // in the render world, while enabled
};

}  // namespace Zelmor
