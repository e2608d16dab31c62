#include "framework/pooling/PooledTemplateBehaviour.h"

#include "framework/components/StaticRoutine.h"

namespace Zelmor {
namespace {

Routine Prefill(Ref<ObjectPool> pool, int total, int framesBetween, int lastWithoutWait) {
    std::vector<ObjectPool::Instance> taken;
    for (int index = 0; index < total && pool; ++index) {
        taken.push_back(pool->GetObject());
        if (index > lastWithoutWait) co_await Frames(framesBetween);
    }
    for (const auto& instance : taken) {
        if (instance) instance->ReturnToPool();
    }
}

}  // namespace

void PooledTemplateBehaviour::InitPool(const Ref<SceneObject>& parent) {
    if (poolInstanceForTemplate) return;
    poolInstanceForTemplate = ObjectPool::GetPool(this, parent);
    if (prepoolTotal <= 0) return;
    StaticRoutine::DoRoutine(
        Prefill(poolInstanceForTemplate, prepoolTotal, frameBetweenSpawn, numOfInstanceWithNoWait));
}

void PooledTemplateBehaviour::ReturnToPool() {
    if (pool) {
        pool->AddObject(*this);
    } else {
        Destroy(Owner());
    }
}

}  // namespace Zelmor
