#pragma once

#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"

namespace Zelmor {

/// The running components that have one of the per-frame steps, in the order in which they were enabled.
class StepList {
public:
    StepList(ComponentType::Step step, void (Component::*call)()) : step(step), call(call) {}

    /// Counts in a component that is new to the world, and makes room for it to be listed, so that enabling one during
    /// play allocates nothing.
    void Admit(const Component& component) {
        if (!(component.type->steps & step)) return;
        if (++admitted > members.capacity()) members.reserve(2 * admitted);
    }
    void Release(const Component& component) {
        if (component.type->steps & step) --admitted;
    }

    void Enlist(Component& component) {
        if (!(component.type->steps & step) || (component.listedSteps & step)) return;
        component.listedSteps |= step;
        members.emplace_back(component);
    }

    void Run() {
        // NOLINTNEXTLINE(modernize-loop-convert): a step may enlist components, which wait for the next run
        for (std::size_t index = 0, count = members.size(); index < count; ++index) {
            Component* component = members[index].Get();
            if (!component || !component->isRunning || !component->isStarted) continue;
            Guarded(typeid(*component), [&] { (component->*call)(); });
        }
        std::erase_if(members, [this](const Ref<Component>& member) {
            if (member && !member->isRunning) member->listedSteps &= ~step;
            return !member || !member->isRunning;
        });
    }

private:
    ComponentType::Step step;
    void (Component::*call)();
    std::vector<Ref<Component>> members;
    std::size_t admitted = 0;
};

}  // namespace Zelmor
