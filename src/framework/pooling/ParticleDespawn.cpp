#include "framework/pooling/ParticleDespawn.h"

#include "engine/render/ParticleSystem.h"
#include "framework/pooling/ITXPoolManager.h"

namespace Zelmor {

void ParticleDespawn::OnEnable() {
    if (!emitter) emitter = Owner().GetComponent<ParticleSystem>();
    routine = StartRoutine(DespawnWhenDead());
}

void ParticleDespawn::OnDisable() {
    routine.Stop();
    if (emitter) emitter->Clear();
}

Routine ParticleDespawn::DespawnWhenDead() {
    if (emitter->startDelay > 0) co_await Seconds(emitter->startDelay);
    do {
        co_await NextFrame();
        if (!emitter->Owner().IsActiveInHierarchy()) {
            emitter->Clear();
            co_return;
        }
    } while (emitter->IsAnyAlive());
    ITXPoolManager::PoolParent()->GetComponent<ITXPoolManager>()->Despawn(Owner());
}

}  // namespace Zelmor
