#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class ObjectWatcher;

enum class Keep { WorldPose, LocalPose };
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene tree: a pose, children and components. The world owns it; everyone else holds a `Ref`.
class SceneObject final : public Object {
public:
    /// A root of the active scene, or a child on its parent's layer.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
    /// A root outside every scene, for `Instantiate`. Its components never run.
    static Ref<SceneObject> CreateTemplate(std::string name);
    Ref<SceneObject> CreateChild(std::string childName, Vector3 position = kZero);

    std::string name;
    std::string tag;

    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerRecursively(int newLayer);

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);
    /// Runs the creation step of every component in this inactive tree now rather than when it first becomes active,
    /// so that showing it in the middle of play does no more than enable it.
    void CreateAhead();

    /// Persistence belongs to the root: on any other object this does nothing.
    void KeepAcrossLoads();
    bool IsPersistent() const { return Root().home == Home::Persistent; }
    bool IsTemplate() const { return Root().home == Home::Template; }

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root() const;
    /// An empty parent makes it a root beside its old one.
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::WorldPose);
    /// Copy the list before a loop that re-parents or destroys at once.
    const std::vector<Ref<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return Count(children); }
    /// Makes room for so many children, so that adding them later does not allocate.
    void ReserveChildren(int count) { children.reserve(count); }
    /// Empty when out of range.
    Ref<SceneObject> Child(int index) const;
    /// The first object of this name below this one, depth first.
    Ref<SceneObject> Find(std::string_view descendantName) const;
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void LookAt(Vector3 point, Vector3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    const Matrix4& LocalToWorld() const {
        if (isPoseStale) RefreshPose();
        return localToWorld;
    }
    Vector3 TransformPoint(Vector3 local) const { return Zelmor::TransformPoint(LocalToWorld(), local); }
    /// An axis of zero scale gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Directions ignore scale.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::conjugate(Rotation()) * world; }

    /// On a live, active object the component's creation and enable steps run inside this call. A class that an object
    /// may hold only once says so with `static constexpr bool kOnePerObject`; adding it again returns the first.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        if constexpr (requires { T::kOnePerObject; }) {
            if (Ref<T> present = GetComponent<T>()) return present;
        }
        T* component = new T(std::forward<Args>(args)...);
        Ref<T> added = component;
        Add(std::unique_ptr<Component>(component), ComponentType::Of<T>());
        return added;
    }

    const std::vector<Ref<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindComponent(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(&CollectIfIs<T>, &found);
        return found;
    }
    /// Depth first, starting with this object, which counts even when inactive.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindComponentBelow(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        GetComponentsInChildren(found, search);
        return found;
    }
    /// The same into `found`, emptied first, whose room a caller may keep from one search to the next.
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& found, Search search = Search::ActiveOnly) const {
        found.clear();
        CollectBelow(&CollectIfIs<T>, &found, search);
    }
    /// Starting with this object, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindComponentAbove(&Is<T>));
    }

private:
    friend class World;

    enum class Home { Scene, Persistent, Template };
    using Test = bool (*)(const Component* component);
    using Collector = void (*)(Component* component, void* list);

    template <class T>
    static bool Is(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }
    template <class T>
    static void CollectIfIs(Component* component, void* list) {
        if (auto* match = dynamic_cast<T*>(component)) static_cast<std::vector<Ref<T>>*>(list)->emplace_back(match);
    }

    SceneObject() = default;
    /// Takes the original's own values, but neither its place, its children nor its components.
    SceneObject(const SceneObject& original);

    void Add(std::unique_ptr<Component> component, const ComponentType& type);
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void Detach(Component& component);
    Component* FindComponent(Test test) const;
    Component* FindComponentBelow(Test test, Search search) const;
    Component* FindComponentAbove(Test test) const;
    void CollectOwn(Collector collect, void* list) const;
    void CollectBelow(Collector collect, void* list, Search search) const;

    void Link(SceneObject* newParent);
    void Unlink();
    void NotifyAncestryChanged();
    void NotifyChildrenChanged();
    /// Works out who is active in the hierarchy from here down, then lets the components catch up.
    void RefreshActivity();
    bool RefreshActiveFlags();
    void CatchUpComponents();

    void MarkPoseStale();
    void RefreshPose() const;
    void SetWorldScale(Vector3 scale);

    SceneObject* parent = nullptr;
    std::vector<Ref<SceneObject>> children;
    std::vector<Ref<Component>> components;
    std::vector<ObjectWatcher*> watchers;
    Home home = Home::Scene;  // counts on a root only
    int layer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isBeingDestroyed = false;

    Vector3 localPosition = kZero;
    Quaternion localRotation = kNoRotation;
    Vector3 localScale = kOne;
    mutable bool isPoseStale = true;
    mutable Matrix4 localToWorld;
    mutable Quaternion worldRotation;
};

/// Where `Instantiate` puts a copy before its components run. What is not given stays as the original's local value.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vector3> position;  // in the world
    std::optional<Quaternion> rotation;
};

/// Copies a template or a live object, with everything under it, into the active scene or under a parent.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement = {});
/// Copies the component's object and returns the component's copy.
Ref<Component> InstantiateWithOwner(const Component& original, const Placement& placement);
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return static_cast<T*>(InstantiateWithOwner(*original, placement).Get());
}

/// Destroys a scene object with everything under it, or one component, at the frame's end once `delay` scaled seconds
/// have passed. An empty handle is ignored.
void Destroy(const Ref<Object>& target, float delay = 0);
void DestroyImmediate(const Ref<Object>& target);

}  // namespace Zelmor
