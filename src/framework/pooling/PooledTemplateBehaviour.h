#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Errors.h"
#include "framework/components/TXBehaviour.h"
#include "framework/pooling/ObjectPool.h"

namespace Zelmor {

/// Makes a template poolable. `ReturnToPool` is called on an instance; the rest on the template, `InitPool` first.
class PooledTemplateBehaviour : public TemplateBehaviour {
public:
    /// Instances to make when the pool is set up.
    int prepoolTotal = 0;
    /// Frames between two of them; 0 makes them all at once.
    int frameBetweenSpawn = 0;
    /// The last index that is not followed by that wait.
    int numOfInstanceWithNoWait = 0;

    /// Does nothing while the template has a pool.
    void InitPool(const Ref<SceneObject>& parent);
    bool HasPool() const { return static_cast<bool>(poolInstanceForTemplate); }

    /// Takes what `ObjectPool::GetObject` takes: nothing, a position, a rotation, both, or a parent and a `Keep`.
    template <class T, class... Where>
    Ref<T> GetPooledInstance(const Where&... where) {
        Ref<T> instance = poolInstanceForTemplate->GetObject(where...).template As<T>();
        if (!instance) throw std::logic_error('"' + Owner().name + "\" is no " + TypeName(typeid(T)));
        return instance;
    }

    /// An instance without a pool destroys its object.
    void ReturnToPool();
    /// Takes back every instance that is active in the hierarchy.
    void DespawnAll() { poolInstanceForTemplate->DespawnAll(); }
    std::vector<Ref<PooledTemplateBehaviour>> GetAllObjects() const { return poolInstanceForTemplate->AllObjects(); }

    /// The pool that made this instance.
    Ref<ObjectPool> Pool() const { return pool; }

    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    friend class ObjectPool;

    Ref<ObjectPool> poolInstanceForTemplate;
    Ref<ObjectPool> pool;
    bool isSpare = false;
};

}  // namespace Zelmor
