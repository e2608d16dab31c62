#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Zelmor {

/// The sun, which shines along its object's +z. The one enabled last counts; a scene without any gets a default sun.
/// With the default colours a surface that faces the sun shows about its own colour.
class Light : public Component {
public:
    static constexpr Color kWarmWhite{1, 0.88F, 0.6F, 1};

    Color color = kWarmWhite;
    float intensity = 1;
    float shadowStrength = 1;  // 0..1

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zelmor
