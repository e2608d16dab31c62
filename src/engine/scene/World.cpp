/*
 * Takes ownership of objects and components, finds them again and runs their steps. `Adopt` stores
 * each under its id's slot and files components by class for the searches. `Schedule` queues a
 * component for its start step and enlists it for the repeated ones, and `Run` works off that
 * queue before each pass. While `Author` is building, objects are noted in `postponed`, and their
 * trees catch up when the outermost build ends.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace Zelmor {
namespace {

void ListComponents(const SceneObject& object, Search search, std::vector<Ref<Component>>& list) {
    list.insert(list.end(), object.Components().begin(), object.Components().end());
    for (const auto& child : object.Children()) {
        if (search == Search::IncludeInactive || child->IsActiveSelf()) ListComponents(*child, search, list);
    }
}

Ref<SceneObject> FindActiveNamed(const std::vector<Ref<SceneObject>>& trees, std::string_view name) {
    for (const auto& object : trees) {
        // Nothing below an inactive object can be active in the hierarchy, so its whole subtree is
        // skipped.
        if (!object->IsActiveInHierarchy()) continue;
        if (object->name == name) return object;
        if (auto found = FindActiveNamed(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

World::World() = default;
World::~World() = default;

Ref<SceneObject> World::FindObject(std::string_view name) {
    return FindActiveNamed(Get().roots, name);
}

std::vector<Ref<SceneObject>> World::Roots() {
    std::vector<Ref<SceneObject>> live = Get().roots;
    std::erase_if(live, [](const auto& root) { return root->IsTemplate(); });
    return live;
}

void World::Author(const std::function<void()>& build) {
    World& world = Get();
    ++world.authoringDepth;
    try {
        build();
    } catch (...) {
        // Without this, a build that throws would leave the depth above 0 and every later object
        // would be postponed.
        --world.authoringDepth;
        throw;
    }
    // A nested call leaves the catching up to the outermost one: from depth 2 it drops to 1 and
    // returns here.
    if (--world.authoringDepth > 0) return;

    std::vector<Ref<SceneObject>> trees;
    // Many postponed objects may share a root, which is listed once, as one catch-up covers its
    // whole tree. Objects destroyed during the build are passed over.
    for (const auto& object : std::exchange(world.postponed, {})) {
        if (object && std::find(trees.begin(), trees.end(), &object->Root()) == trees.end()) {
            trees.emplace_back(object->Root());
        }
    }
    // Roots were gathered in the order of postponement; sorting restores their order in the scene.
    std::ranges::sort(trees, {}, [](const auto& root) { return root->SiblingIndex(); });
    for (const auto& root : trees) {
        // Steps run for an earlier root may have destroyed this one.
        if (root) root->CatchUpComponents();
    }
}

void World::RunStartSteps() {
    for (std::size_t index = 0; index < awaitingStart.size(); ++index) {  // NOLINT(modernize-loop-convert): it grows
        Component* component = awaitingStart[index].Get();
        // The flag is set before the step runs, so a component queued twice starts once. One that
        // is not running is dropped unstarted, and its next `Schedule` queues it again.
        if (!component || !component->isRunning || std::exchange(component->isStarted, true)) continue;
        Guarded(typeid(*component), [&] { component->StartStep(); });
    }
    awaitingStart.clear();
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    for (const auto& component : FindAll<Component>()) {
        if (!component || !component->isCreated) continue;
        Component& receiver = *component;
        Guarded(typeid(receiver), [&] { call(receiver); });
    }
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
    SceneObject& adopted = *object;
    ++objectCount;
    Own(std::move(object));
    return adopted;
}

Component& World::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *component;
    kinds[adopted.type].members.emplace_back(adopted);
    // Makes room ahead of time so that queueing during play need not allocate: with room for 4,
    // the fifth component reserves 10.
    if (++componentCount > awaitingStart.capacity()) awaitingStart.reserve(2 * componentCount);
    for (StepList* steps : StepLists()) steps->Admit(adopted);
    Own(std::move(component));
    return adopted;
}

void World::Own(std::unique_ptr<Object> object) {
    const std::size_t slot = object->Id().slot;
    if (slot >= owned.size()) owned.resize(slot + 1);
    owned[slot] = std::move(object);
}

std::vector<Component*> World::FindActive(SceneObject::Test test) const {
    std::vector<Component*> found;
    for (const auto& [type, kind] : kinds) {
        // Members of a kind share one class, so testing a single living member settles it for all
        // of them.
        const auto sample = std::ranges::find_if(kind.members, [](const auto& member) { return bool(member); });
        if (sample == kind.members.end() || !test(sample->Get())) continue;
        for (const auto& member : kind.members) {
            if (member && member->Owner().IsActiveInHierarchy()) found.push_back(member.Get());
        }
    }
    // The map has no useful order, so the serial numbers bring back oldest first across classes.
    std::ranges::sort(found, {}, &Component::Serial);
    return found;
}

bool World::Postpones(SceneObject& object) {
    if (authoringDepth > 0) postponed.emplace_back(object);
    return authoringDepth > 0;
}

void World::Schedule(Component& component) {
    if (!component.isStarted) awaitingStart.emplace_back(component);
    for (StepList* steps : StepLists()) steps->Enlist(component);
}

void World::Run(StepList& steps) {
    // `StepList::Run` passes over components that have not started, so the start steps must come
    // first for new ones to join this pass.
    RunStartSteps();
    steps.Run();
}

// Nested walks stack their lists in `visiting`, so switching an object on or off allocates nothing.
void World::ForEachComponent(const SceneObject& tree, Search search, void (*visit)(Component& component)) {
    // If an outer walk holds entries 0 to 2, a nested one begins at 3 and cuts the list back to 3
    // when done. Access goes by index because a nested walk may move the storage.
    const std::size_t first = visiting.size();
    ListComponents(tree, search, visiting);
    for (std::size_t index = first, end = visiting.size(); index < end; ++index) {
        if (Component* component = visiting[index].Get()) visit(*component);
    }
    visiting.resize(first);
}

}  // namespace Zelmor
