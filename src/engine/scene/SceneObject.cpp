/*
 * Maintains the object tree: parents, ordered children, layers, and which objects count as active.
 * SetParent updates the lists and the pose, tells the watchers, and only then brings the
 * components up to date. Activity is stored in each object and follows from its own switch and its
 * parent's result. RefreshActiveFlags settles the flags of the subtree before CatchUpComponents
 * acts on them. Objects without a parent sit in the world's roots, where `home` tells templates
 * from the rest.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/ObjectWatcher.h"
#include "engine/scene/World.h"

namespace Zelmor {

// Parent, children, components, watchers and home are not copied; World::CopyTree rebuilds the
// tree.
SceneObject::SceneObject(const SceneObject& original)
    : Object(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      isActiveSelf(original.isActiveSelf),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale) {}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& object = World::Get().Adopt(std::unique_ptr<SceneObject>(new SceneObject()));
    object.name = std::move(name);
    object.layer = parent ? parent->layer : 0;
    object.Link(parent.Get());
    object.RefreshActiveFlags();
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    Ref<SceneObject> object = Create(std::move(name));
    object->home = Home::Template;
    // Create adds no components, so the flags alone need refreshing.
    object->RefreshActiveFlags();
    return object;
}

Ref<SceneObject> SceneObject::CreateChild(std::string childName, Vector3 position) {
    Ref<SceneObject> child = Create(std::move(childName), this);
    child->localPosition = position;
    return child;
}

void SceneObject::SetLayer(int newLayer) {
    if (std::exchange(layer, newLayer) == newLayer) return;
    for (ObjectWatcher* watcher : watchers) watcher->OnLayerChanged();
}

void SceneObject::SetLayerRecursively(int newLayer) {
    SetLayer(newLayer);
    for (const auto& child : children) child->SetLayerRecursively(newLayer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) == active) return;
    if (parent) parent->NotifyChildrenChanged();
    RefreshActivity();
}

void SceneObject::KeepAcrossLoads() {
    // Only a root's home counts, so the call has no effect on a child, and a template stays a
    // template.
    if (!parent && home == Home::Scene) home = Home::Persistent;
}

SceneObject& SceneObject::Root() const {
    auto* root = const_cast<SceneObject*>(this);
    while (root->parent) root = root->parent;
    return *root;
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    if (newParent == parent || isBeingDestroyed) return;
    // Thrown before anything has changed. IsUnder also holds for the object itself, so that case
    // is refused too.
    if (newParent && newParent->IsUnder(*this)) throw std::logic_error('"' + name + "\" cannot go under itself");

    // The world pose depends on the old parent, so it is read before Unlink.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    // A child's own home may be out of date. Taken from the old root, it lets a child that leaves
    // a persistent tree for no parent stay persistent.
    home = Root().home;
    Unlink();
    Link(newParent.Get());
    MarkPoseStale();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetWorldScale(scale);
    }
    for (ObjectWatcher* watcher : watchers) watcher->OnParentChanged(keep == Keep::WorldPose);
    NotifyAncestryChanged();
    // Comes last, since OnEnable and OnDisable may change the tree again.
    RefreshActivity();
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

Ref<SceneObject> SceneObject::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child;
        // The search goes depth first: a match deep under the first child wins over the second
        // child itself.
        if (auto found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent ? parent->children : World::Get().roots;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent ? parent->children : World::Get().roots;
    // Taken out first, so that the index counts among the others: moving A to 2 in A, B, C gives
    // B, C, A, and an index of 9 is cut to the same place.
    std::erase(siblings, this);
    siblings.emplace(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::Link(SceneObject* newParent) {
    parent = newParent;
    (parent ? parent->children : World::Get().roots).emplace_back(this);
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::Unlink() {
    auto& siblings = parent ? parent->children : World::Get().roots;
    const auto place =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& each) { return each.Id() == Id(); });
    // The base of a reverse iterator lies one past its element, so the base of the next one is the
    // element itself. The object must be in the list, or this steps past the end.
    siblings.erase(std::next(place).base());
    // The parent is cleared before the notice, so watchers find the object already gone.
    if (parent) std::exchange(parent, nullptr)->NotifyChildrenChanged();
}

void SceneObject::NotifyAncestryChanged() {
    for (ObjectWatcher* watcher : watchers) watcher->OnAncestryChanged();
    for (const auto& child : children) child->NotifyAncestryChanged();
}

void SceneObject::NotifyChildrenChanged() {
    for (ObjectWatcher* watcher : watchers) watcher->OnChildrenChanged();
}

void SceneObject::RefreshActivity() {
    if (RefreshActiveFlags()) CatchUpComponents();
}

bool SceneObject::RefreshActiveFlags() {
    const bool isPlaceActive = parent ? parent->isActiveInHierarchy : home != Home::Template;
    const bool isActive = isActiveSelf && isPlaceActive && !isBeingDestroyed;
    // Children take only this flag from above, so an unchanged one ends the walk. A child that is
    // switched off itself stays inactive when its parent comes on, and nothing below it is
    // visited.
    if (std::exchange(isActiveInHierarchy, isActive) == isActive) return false;
    for (const auto& child : children) child->RefreshActiveFlags();
    return true;
}

void SceneObject::CreateAhead() {
    // A component created here skips creation when CatchUp reaches it later.
    World::Get().ForEachComponent(*this, Search::IncludeInactive, [](Component& component) { component.Create(); });
}

void SceneObject::CatchUpComponents() {
    World::Get().ForEachComponent(*this, Search::ActiveOnly, [](Component& component) { component.CatchUp(); });
}

}  // namespace Zelmor
