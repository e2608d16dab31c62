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
    co_await Seconds(emitter->startDelay);  // a frame at least, so that the effect has begun
    while (emitter->IsAnyAlive()) {
        if (!emitter->Owner().IsActiveInHierarchy()) {
            emitter->Clear();
            co_return;
        }
        co_await NextFrame();
    }
    ITXPoolManager::PoolParent()->GetComponent<ITXPoolManager>()->Despawn(Owner());
}

}  // namespace Zelmor
