#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/events/NamedEvents.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// Turns one of the engine's steps into channels; the bool ones carry whether the race is running. A second dispatcher
/// of a kind destroys its own object.
template <class T>
class FrameDispatcher : public Component {
public:
    static inline Ref<T> instance;

    Ref<GlobalBool> gameIsStarted;

    void OnCreated() override {
        if (instance) {
            SetEnabled(false);
            Destroy(Owner());
            return;
        }
        instance = static_cast<T*>(this);
        gameIsStarted->value = false;
    }
};

class UpdateManager : public FrameDispatcher<UpdateManager> {
public:
    Ref<TXGameEvent_OnUpdate> OnUpdate;
    Ref<UpdateBoolEvent> OnUpdateBool;

    void FrameStep() override {
        OnUpdate->Raise();
        OnUpdateBool->Raise(gameIsStarted->value);
    }
};

class FixedUpdateManager : public FrameDispatcher<FixedUpdateManager> {
public:
    Ref<TXGameEvent_OnFixedUpdate> OnFixedUpdate;
    Ref<FixedUpdateBoolEvent> OnFixedUpdateBool;

    void PhysicsStep() override {
        OnFixedUpdate->Raise();
        OnFixedUpdateBool->Raise(gameIsStarted->value);
    }
};

class LateUpdateManager : public FrameDispatcher<LateUpdateManager> {
public:
    Ref<LateUpdateBoolEvent> OnLateUpdateManager;

    void AfterFrameStep() override { OnLateUpdateManager->Raise(gameIsStarted->value); }
};

}  // namespace Zelmor
