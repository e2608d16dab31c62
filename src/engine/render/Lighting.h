#pragma once

#include "engine/core/Color.h"
#include "engine/render/RenderView.h"

namespace Zelmor {

/// The light that a view is drawn in.
struct Lighting {
    Vector3 toSun = kUp;
    Color sunColor;
    Color ambientSky;
    Color ambientGround;
    float shadowStrength = 0;

    /// From the sun and the render settings.
    static Lighting OfWorld();
    /// From over the viewer's left shoulder, whatever the scene.
    static Lighting OfStudio(Quaternion viewRotation);

    /// The sun's view of the ball, `distance` across, that lies before the viewer. It moves in whole texels of a map
    /// of `mapSize`, so that shadows keep still while the viewer moves.
    RenderView ShadowView(const RenderView& viewer, float distance, int mapSize) const;
};

}  // namespace Zelmor
