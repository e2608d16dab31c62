#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// What running into a prop on the Obstacle layer does to a racer's speed.
class Obstacle : public Component {
public:
    float bumpForce = -20;  // spent by the first contact
    float slowDown = 0.5F;
};

}  // namespace Zelmor
