#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Zelmor {

class Collider;
class SceneObject;
struct Collision;
struct ComponentType;

/// A behaviour on a scene object. `Instantiate` copies it with its copy constructor, and every `Ref` in it that points
/// into the copied tree follows the copy. Whatever one of its steps throws is logged, and the game goes on.
class Component : public Object {
public:
    /// Components come and go during play: their memory is reused rather than returned to the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* component, std::size_t size) noexcept;

    SceneObject& Owner() const { return *owner; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Runs the routine up to its first wait. It stops when the object is deactivated; starting one on an inactive
    /// object is an error.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for work that goes on, active or not, until this component is destroyed.
    RoutineHandle StartTask(Routine routine);
    void StopAllRoutines();

    /// Once, when the object first becomes active or is created ahead, even if this component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first of the three steps below.
    virtual void StartStep() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    virtual void AfterFrameStep() {}
    virtual void OnDisable() {}
    /// Only if `OnCreated` has run.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    bool OverridesTriggerStay() const;

    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    virtual void QuitStep() {}

protected:
    Component() = default;
    Component(const Component& original) : Object(original), isEnabled(original.isEnabled) {}

private:
    friend class SceneObject;
    friend class World;
    friend class StepList;

    /// Runs whichever of creation, enable and disable is due.
    void CatchUp();
    void Create();
    void Finish();

    SceneObject* owner = nullptr;
    const ComponentType* type = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;  // between OnEnable and OnDisable
    bool isStarted = false;
    bool isFinished = false;
    bool hasRoutines = false;
    unsigned listedSteps = 0;
};

/// What the engine needs to know of a component class, worked out by the compiler.
struct ComponentType {
    enum Step : unsigned { kPhysicsStep = 1, kFrameStep = 2, kAfterFrameStep = 4, kTriggerStay = 8 };

    std::unique_ptr<Component> (*copy)(const Component& original);
    unsigned steps;  // those that the class overrides

    template <class T>
    static const ComponentType& Of() {
        using Inherited = void (Component::*)();
        constexpr bool kNoPhysics = requires {
            requires std::same_as<decltype(&T::PhysicsStep), Inherited>;
        };
        constexpr bool kNoFrame = requires {
            requires std::same_as<decltype(&T::FrameStep), Inherited>;
        };
        constexpr bool kNoAfter = requires {
            requires std::same_as<decltype(&T::AfterFrameStep), Inherited>;
        };
        constexpr bool kNoStay = requires {
            requires std::same_as<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
        };
        static constexpr ComponentType kType{&Copy<T>, (kNoPhysics ? 0U : kPhysicsStep) | (kNoFrame ? 0U : kFrameStep) |
                                                           (kNoAfter ? 0U : kAfterFrameStep) |
                                                           (kNoStay ? 0U : kTriggerStay)};
        return kType;
    }

private:
    template <class T>
    static std::unique_ptr<Component> Copy(const Component& original) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
    }
};

}  // namespace Zelmor
