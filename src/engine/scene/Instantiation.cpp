/*
 * Copies a scene object with everything under it, places the copy and then wakes it. World::Copy
 * lists the originals, builds the new tree inside a CopyScope over that list, and only then links
 * it to its parent and poses it. Waking is left to the callers.
 */
#include <algorithm>

#include "engine/scene/ObjectWatcher.h"
#include "engine/scene/World.h"

namespace Zelmor {
namespace {

// Lists in the order in which CopyTree builds. With components A and B and a child holding C, that
// is object, A, B, child, C.
void ListTree(const SceneObject& object, std::vector<const Object*>& list) {
    list.push_back(&object);
    for (const auto& component : object.Components()) list.push_back(component.Get());
    for (const auto& child : object.Children()) ListTree(*child, list);
}

}  // namespace

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement) {
    Ref<SceneObject> copy = World::Get().Copy(*original, placement);
    World::Wake(*copy);
    return copy;
}

Ref<Component> InstantiateWithOwner(const Component& original, const Placement& placement) {
    const auto& siblings = original.Owner().Components();
    const auto index = std::find(siblings.begin(), siblings.end(), &original) - siblings.begin();
    SceneObject& owner = World::Get().Copy(original.Owner(), placement);
    // Components were attached in the original's order, so the same index finds the counterpart.
    Ref<Component> copy = owner.Components()[index];
    World::Wake(owner);
    return copy;
}

SceneObject& World::Copy(const SceneObject& original, const Placement& placement) {
    std::vector<const Object*> originals;
    ListTree(original, originals);
    SceneObject* copy = nullptr;
    {
        const CopyScope scope(originals);
        copy = &CopyTree(original, nullptr);
    }
    copy->Link(placement.parent.Get());
    for (ObjectWatcher* watcher : copy->watchers) watcher->OnParentChanged(false);
    // These are world values, so the parent has to be linked first. Without them the copied local
    // pose applies under the new parent.
    if (placement.position) copy->SetPosition(*placement.position);
    if (placement.rotation) copy->SetRotation(*placement.rotation);
    return *copy;
}

SceneObject& World::CopyTree(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = Adopt(std::unique_ptr<SceneObject>(new SceneObject(original)));
    copy.parent = parent;
    copy.components.reserve(original.components.size());
    for (const auto& component : original.components) copy.Attach(component->type->copy(*component), *component->type);
    copy.children.reserve(original.children.size());
    for (const auto& child : original.children) copy.children.emplace_back(CopyTree(*child, &copy));
    return copy;
}

}  // namespace Zelmor
