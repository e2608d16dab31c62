#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// Switches the two flames of a racer's jetpack.
class JetpackForLadder : public Component {
public:
    Ref<SceneObject> particlesLeft;
    Ref<SceneObject> particlesRight;

    void StartParticles() { SetBurning(true); }
    void StopParticles() { SetBurning(false); }

private:
    void SetBurning(bool burning);

    bool active = false;
};

}  // namespace Zelmor
