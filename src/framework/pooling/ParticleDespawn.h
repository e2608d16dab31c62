#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class ParticleSystem;

/// Hands its object to the pool manager once its effect has died out.
class ParticleDespawn : public Component {
public:
    Ref<ParticleSystem> emitter;  // the object's own when not set

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DespawnWhenDead();

    RoutineHandle routine;
};

}  // namespace Zelmor
