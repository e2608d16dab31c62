/*
 * Attaches components to their object and answers searches by class. The header's templates hand
 * over a test or a collector as a plain function pointer, so the walks here need no knowledge of
 * the class sought. A downward walk takes an object before its children, an upward one climbs
 * parent by parent to the root.
 */
#include "engine/scene/ObjectWatcher.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Zelmor {

void SceneObject::Add(std::unique_ptr<Component> component, const ComponentType& type) {
    // Catching up comes last because it may run the component's own steps, which need its owner,
    // its type and its place in the world.
    Attach(std::move(component), type).CatchUp();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->owner = this;
    component->type = &type;
    components.emplace_back(*component);
    // Watchers get a list of their own so that a pose change reaches them without a cast per
    // component.
    if (auto* watcher = dynamic_cast<ObjectWatcher*>(component.get())) watchers.push_back(watcher);
    return World::Get().Adopt(std::move(component));
}

void SceneObject::Detach(Component& component) {
    std::erase(components, &component);
    std::erase(watchers, dynamic_cast<ObjectWatcher*>(&component));
}

Component* SceneObject::FindComponent(Test test) const {
    for (const auto& component : components) {
        if (test(component.Get())) return component.Get();
    }
    return nullptr;
}

Component* SceneObject::FindComponentBelow(Test test, Search search) const {
    if (Component* own = FindComponent(test)) return own;
    for (const auto& child : children) {
        // Skipping a child leaves out everything below it. The object where the search began is
        // not tested, so it counts even when inactive.
        if (search == Search::ActiveOnly && !child->isActiveSelf) continue;
        if (Component* found = child->FindComponentBelow(test, search)) return found;
    }
    return nullptr;
}

Component* SceneObject::FindComponentAbove(Test test) const {
    if (Component* own = FindComponent(test)) return own;
    return parent ? parent->FindComponentAbove(test) : nullptr;
}

void SceneObject::CollectOwn(Collector collect, void* list) const {
    for (const auto& component : components) collect(component.Get(), list);
}

void SceneObject::CollectBelow(Collector collect, void* list, Search search) const {
    CollectOwn(collect, list);
    for (const auto& child : children) {
        if (search == Search::IncludeInactive || child->isActiveSelf) child->CollectBelow(collect, list, search);
    }
}

}  // namespace Zelmor
