/*
 * Takes a component through its life, from creation over enabling and disabling to its end.
 * SetEnabled and Finish both lead to CatchUp, which compares isRunning with what the flags now ask
 * for and runs the callback that is due. Routines and tasks go to Routines with this component as
 * their owner, and differ in when they end.
 */
#include "engine/scene/Component.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/SpareBlocks.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Zelmor {
namespace {

constinit SpareBlocks components;

}  // namespace

void* Component::operator new(std::size_t size) {
    return components.Take(size);
}

void Component::operator delete(void* component, std::size_t size) noexcept {
    components.GiveBack(component, size);
}

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    CatchUp();
}

bool Component::IsActiveAndEnabled() const {
    return isEnabled && !isFinished && owner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (isFinished || !owner->IsActiveInHierarchy()) {
        Log::Error("{} cannot start a routine while \"{}\" is inactive", TypeName(typeid(*this)), owner->name);
        return {};
    }
    // Set before the start, because the routine runs at once and may deactivate its own object.
    hasRoutines = true;
    return Routines::Get().Start(*this, Routines::Ends::WhenOwnerIsDeactivated, std::move(routine));
}

RoutineHandle Component::StartTask(Routine routine) {
    return Routines::Get().Start(*this, Routines::Ends::WhenOwnerIsDestroyed, std::move(routine));
}

void Component::StopAllRoutines() {
    Routines::Get().StopAll(*this);
}

bool Component::OverridesTriggerStay() const {
    return (type->steps & ComponentType::kTriggerStay) != 0;
}

void Component::CatchUp() {
    if (!isCreated) {
        if (!owner || !owner->IsActiveInHierarchy() || World::Get().Postpones(*owner)) return;
        Create();
        // Create does nothing on a finished component.
        if (!isCreated) return;
    }
    if (!owner->IsActiveInHierarchy() && std::exchange(hasRoutines, false)) Routines::Get().NoteDeactivation(*this);
    if (isRunning == IsActiveAndEnabled()) return;
    // Flipped before the callback, so that a SetEnabled(false) inside OnEnable sees the new state
    // and runs OnDisable.
    isRunning = !isRunning;
    if (isRunning) World::Get().Schedule(*this);
    Guarded(typeid(*this), [this] { isRunning ? OnEnable() : OnDisable(); });
}

void Component::Create() {
    if (isCreated || isFinished) return;
    isCreated = true;
    Guarded(typeid(*this), [this] { OnCreated(); });
}

void Component::Finish() {
    // With isFinished set, CatchUp finds the component inactive and runs OnDisable first if it was
    // running. One that was never created gets neither call.
    if (std::exchange(isFinished, true) || !isCreated) return;
    CatchUp();
    Guarded(typeid(*this), [this] { OnDestroy(); });
}

}  // namespace Zelmor
