/*
 * Takes objects and components out of the world in two stages. Destroying runs the last callbacks,
 * detaches the target and moves its ownership to the graveyard; DestroyDue later empties that and
 * frees the memory. A component can therefore destroy itself and still finish the method it is in.
 * Destroy only queues a target until its delay has passed.
 */
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Zelmor {

void Destroy(const Ref<Object>& target, float delay) {
    if (target) World::Get().doomed.push_back({target, Time::Now() + delay});
}

void DestroyImmediate(const Ref<Object>& target) {
    if (const auto object = target.As<SceneObject>()) {
        World::Get().DestroyTrees(std::span(&object, 1));
    } else if (const auto component = target.As<Component>()) {
        World::Get().DestroyComponent(*component);
    }
}

void World::DestroyDue() {
    for (std::size_t index = 0; index < doomed.size(); ++index) {  // NOLINT(modernize-loop-convert): it grows
        // The target is moved out first, since callbacks may queue more and reallocate the vector.
        // What they queue without delay goes in this same pass.
        if (doomed[index].dueAt <= Time::Now()) DestroyImmediate(std::exchange(doomed[index].target, nullptr));
    }
    std::erase_if(doomed, [](const Doomed& each) { return !each.target; });
    if (graveyard.empty()) return;
    graveyard.clear();
    for (auto& [type, kind] : kinds) {
        if (std::exchange(kind.hasLosses, false)) std::erase(kind.members, nullptr);
    }
}

void World::DestroyTrees(std::span<const Ref<SceneObject>> trees) {
    for (const auto& tree : trees) {
        if (!tree) continue;
        // All trees are marked before the first Finish. The later passes test each one again,
        // because a callback may have destroyed it meanwhile.
        tree->isBeingDestroyed = true;
        tree->RefreshActivity();
    }
    for (const auto& tree : trees) {
        if (tree) ForEachComponent(*tree, Search::IncludeInactive, [](Component& component) { component.Finish(); });
    }
    for (const auto& tree : trees) {
        if (!tree) continue;
        tree->Unlink();
        BuryTree(*tree);
    }
}

void World::DestroyComponent(Component& component) {
    component.Finish();
    // OnDisable or OnDestroy may already have destroyed it.
    if (!component.IsAlive()) return;
    component.Owner().Detach(component);
    Bury(component);
}

void World::BuryTree(SceneObject& object) {
    for (const auto& child : std::exchange(object.children, {})) BuryTree(*child);
    for (const auto& component : std::exchange(object.components, {})) Bury(*component);
    object.watchers.clear();
    // DestroyTrees marks only the top of each tree.
    object.isBeingDestroyed = true;
    graveyard.push_back(std::move(owned[object.Id().slot]));
    object.Retire();
    --objectCount;
}

void World::Bury(Component& component) {
    kinds[component.type].hasLosses = true;
    --componentCount;
    for (StepList* steps : StepLists()) steps->Release(component);
    graveyard.push_back(std::move(owned[component.Id().slot]));
    component.Retire();
}

}  // namespace Zelmor
