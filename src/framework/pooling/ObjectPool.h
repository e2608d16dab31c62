#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class PooledTemplateBehaviour;

/// The instances of one template. The spare that came back last is handed out first.
class ObjectPool : public Component {
public:
    using Instance = Ref<PooledTemplateBehaviour>;

    /// Makes a pool on an object of its own. Without a parent it is a root that survives scene loads.
    static Ref<ObjectPool> GetPool(const Instance& original, const Ref<SceneObject>& parent);

    /// Hands out an instance. The overloads place it after its `OnSpawned`.
    Instance GetObject();
    Instance GetObject(const Ref<SceneObject>& parent, Keep keep);
    Instance GetObject(Vector3 position);
    Instance GetObject(Quaternion rotation);
    Instance GetObject(Vector3 position, Quaternion rotation);
    /// Takes an instance back; does nothing for one that is a spare already.
    void AddObject(PooledTemplateBehaviour& instance);
    /// Adds a new instance straight to the spares.
    void DOInstantiate();
    /// Takes back every instance that is active in the hierarchy.
    void DespawnAll();

    /// In the order of making.
    const std::vector<Instance>& AllObjects() const { return allObjects; }

private:
    Instance CreateInstance();
    void DropDestroyed();

    Instance original;
    std::vector<Instance> availableObjects;
    std::vector<Instance> allObjects;
};

}  // namespace Zelmor
