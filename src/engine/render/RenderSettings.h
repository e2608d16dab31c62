#pragma once

#include "engine/core/Service.h"
#include "engine/render/Material.h"

namespace Zelmor {

/// How views of the world look: `RenderSettings::Get().fogColor = ...`. The values last across scene loads.
class RenderSettings : public Service<RenderSettings> {
public:
    /// It melts into `fogColor` at the horizon, and things in the fog melt into it.
    MaterialPtr sky = Material::Sky(Color::Hex(0x94D8FA), Color::Hex(0x3E9BF5));

    bool hasFog = true;
    Color fogColor = Color::Hex(0xD9F1FF);
    float fogStart = 45;
    float fogEnd = 150;  // nothing fogged is drawn beyond it

    /// The light on surfaces that face up, and on those that face down.
    Color ambientSky{0.66F, 0.70F, 0.80F, 1};
    Color ambientGround{0.62F, 0.59F, 0.66F, 1};

    bool hasShadows = true;
    float shadowDistance = 40;  // from the camera; a shorter one gives finer shadows

    /// The share of the screen's width and height, up to 1, at which the world is drawn. The interface stays sharp.
    float resolutionScale = 1;
};

}  // namespace Zelmor
