#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StepList.h"

namespace Zelmor {

/// Owns every scene object and component, and runs their steps.
class World : public Service<World> {
public:
    World();
    ~World();

    /// The components of type `T` on active objects, oldest first, whether or not their creation step has run yet.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (Component* component : Get().FindActive(&SceneObject::Is<T>))
            found.emplace_back(static_cast<T*>(component));
        return found;
    }
    template <class T>
    static Ref<T> FindFirst() {
        const std::vector<Component*> found = Get().FindActive(&SceneObject::Is<T>);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    /// The first active object of this name.
    static Ref<SceneObject> FindObject(std::string_view name);
    /// The roots of the active scene and the persistent ones.
    static std::vector<Ref<SceneObject>> Roots();
    /// Templates included.
    static int ObjectCount() { return Get().objectCount; }
    /// Room for so many more roots, and for so many objects awaiting `Destroy`, so that a burst of either, such as a
    /// racer's planks let go, allocates nothing.
    static void Reserve(int loose) {
        World& world = Get();
        const auto count = static_cast<std::size_t>(loose);
        world.roots.reserve(world.roots.size() + count);
        world.doomed.reserve(count);
    }

    /// No component that `build` makes is created before `build` has returned; then they are, in tree order. Scenes are
    /// built this way, so that fields are set before anything reads them.
    static void Author(const std::function<void()>& build);

    void RunStartSteps();
    void RunPhysicsSteps() { Run(physicsSteps); }
    void RunFrameSteps() { Run(frameSteps); }
    void RunAfterFrameSteps() { Run(afterFrameSteps); }
    void DestroyDue();
    /// Calls every created component on an active object.
    void Broadcast(const std::function<void(Component&)>& call);
    /// Disables everything in these trees, then destroys it.
    void DestroyTrees(std::span<const Ref<SceneObject>> trees);

private:
    friend class Component;
    friend class SceneObject;
    friend Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement);
    friend Ref<Component> InstantiateWithOwner(const Component& original, const Placement& placement);
    friend void Destroy(const Ref<Object>& target, float delay);
    friend void DestroyImmediate(const Ref<Object>& target);

    struct Doomed {
        Ref<Object> target;
        double dueAt;
    };

    /// The components of one class, oldest first. Destroyed ones linger until the next sweep.
    struct Kind {
        std::vector<Ref<Component>> members;
        bool hasLosses = false;
    };

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    Component& Adopt(std::unique_ptr<Component> component);
    void Own(std::unique_ptr<Object> object);
    std::vector<Component*> FindActive(SceneObject::Test test) const;

    /// Answers true, and remembers the object, while something is being authored.
    bool Postpones(SceneObject& object);
    void Schedule(Component& component);
    std::array<StepList*, 3> StepLists() { return {&physicsSteps, &frameSteps, &afterFrameSteps}; }
    void Run(StepList& steps);
    /// Visits the components that are in the tree now, whatever the visits do to the tree.
    void ForEachComponent(const SceneObject& tree, Search search, void (*visit)(Component& component));

    /// The copy sleeps until it is woken.
    SceneObject& Copy(const SceneObject& original, const Placement& placement);
    static void Wake(SceneObject& copy) { copy.RefreshActivity(); }
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent);

    void DestroyComponent(Component& component);
    void BuryTree(SceneObject& object);
    void Bury(Component& component);

    std::vector<std::unique_ptr<Object>> owned;      // by slot
    std::vector<std::unique_ptr<Object>> graveyard;  // destroyed this frame
    std::vector<Ref<SceneObject>> roots;
    std::unordered_map<const ComponentType*, Kind> kinds;
    int objectCount = 0;
    std::size_t componentCount = 0;

    int authoringDepth = 0;
    std::vector<Ref<SceneObject>> postponed;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Ref<Component>> visiting;
    std::vector<Doomed> doomed;
    StepList physicsSteps{ComponentType::kPhysicsStep, &Component::PhysicsStep};
    StepList frameSteps{ComponentType::kFrameStep, &Component::FrameStep};
    StepList afterFrameSteps{ComponentType::kAfterFrameStep, &Component::AfterFrameStep};
};

}  // namespace Zelmor
