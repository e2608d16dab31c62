#pragma once

#include <vector>

#include "framework/pooling/ITXPoolManager.h"
#include "framework/pooling/PooledTemplateBehaviour.h"

namespace Zelmor {

/// Places pooled instances of a template at authored positions under its own object.
template <class T>
class Spawnable : public TXBehaviour {
public:
    Ref<T> template_;
    std::vector<Vector3> localPositions;

    void OnCreated() override { template_->InitPool(ITXPoolManager::PoolParent()); }
    void StartStep() override { SpawnAll(); }

    virtual void SpawnAll() {
        spawnedList.clear();
        for (const Vector3& position : localPositions) spawnedList.push_back(Spawn(position));
    }

    virtual Ref<T> Spawn(Vector3 localPosition) {
        Ref<T> instance = template_->template GetPooledInstance<T>(Ref(Owner()), Keep::WorldPose);
        instance->Owner().SetLocalPosition(localPosition);
        instance->Owner().SetActive(true);
        return instance;
    }

    /// Takes back the template's instances wherever they are, not only those placed here.
    virtual void DespawnAll() { template_->DespawnAll(); }
    virtual void MainSceneWillBeReloaded() { DespawnAll(); }
    virtual void TXGameEvent_MainSceneWillBeReloaded() { DespawnAll(); }

protected:
    std::vector<Ref<T>> spawnedList;
};

}  // namespace Zelmor
