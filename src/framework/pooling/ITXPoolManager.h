#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Base of the manager under whose object the pools live, across scene loads.
class ITXPoolManager : public Component {
public:
    /// The manager's object; empty before there is one.
    static Ref<SceneObject> PoolParent() { return poolParent; }

    void OnCreated() override;
    virtual void DespawnAll() {}
    virtual void Despawn(SceneObject& /*object*/) {}

private:
    static inline Ref<SceneObject> poolParent;
};

/// Lets channels reach the pool manager.
class TXPoolManagerEventHandler : public Component {
public:
    void OnCreated() override;
    void DespawnAll() { iTxPoolManager->DespawnAll(); }
    void MainSceneWillBeReloaded() { DespawnAll(); }

private:
    Ref<ITXPoolManager> iTxPoolManager;
};

}  // namespace Zelmor
