#pragma once

#include "engine/render/Ramp.h"
#include "engine/render/Renderer.h"

namespace Zelmor {

/// An unlit ribbon through some points, turned to the camera. A texture's u runs from 0 to 1 along it.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool isLocal = false;   // the positions are in the object's space, not the world's
    bool liesFlat = false;  // it faces the object's up instead of the camera: a road
    float width = 0.1F;
    /// Both from the first point to the last.
    Ramp<float> widthAlong{1.0F};
    Gradient colorAlong{kWhite};

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;

private:
    Vector3 WorldPoint(int index) const;
};

}  // namespace Zelmor
