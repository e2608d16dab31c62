#include "framework/pooling/ObjectPool.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "framework/pooling/PooledTemplateBehaviour.h"

namespace Zelmor {
namespace {

/// An interface object keeps its place within its parent; anything else, its place in the world.
void MoveUnder(SceneObject& object, const Ref<SceneObject>& parent) {
    object.SetParent(parent, object.GetComponent<RectTransform>() ? Keep::LocalPose : Keep::WorldPose);
}

}  // namespace

Ref<ObjectPool> ObjectPool::GetPool(const Instance& original, const Ref<SceneObject>& parent) {
    const auto object = SceneObject::Create(original->Owner().name + " Pool");
    if (parent && parent->GetComponent<RectTransform>()) RectTransform::Of(*object);
    object->KeepAcrossLoads();
    Ref<ObjectPool> pool = object->AddComponent<ObjectPool>();
    MoveUnder(*object, parent);
    pool->original = original;
    Scenes::Unloaded().Add(pool, &ObjectPool::DropDestroyed);
    return pool;
}

ObjectPool::Instance ObjectPool::GetObject() {
    while (!availableObjects.empty() && !availableObjects.back()) availableObjects.pop_back();

    Instance instance;
    if (availableObjects.empty()) {
        instance = CreateInstance();
    } else {
        instance = availableObjects.back();
        availableObjects.pop_back();
        instance->isSpare = false;
        instance->Owner().SetActive(true);
    }
    instance->OnSpawned();
    return instance;
}

ObjectPool::Instance ObjectPool::GetObject(const Ref<SceneObject>& parent, Keep keep) {
    Instance instance = GetObject();
    instance->Owner().SetParent(parent, keep);
    return instance;
}

ObjectPool::Instance ObjectPool::GetObject(Vector3 position) {
    Instance instance = GetObject();
    instance->Owner().SetPosition(position);
    return instance;
}

ObjectPool::Instance ObjectPool::GetObject(Quaternion rotation) {
    Instance instance = GetObject();
    instance->Owner().SetRotation(rotation);
    return instance;
}

ObjectPool::Instance ObjectPool::GetObject(Vector3 position, Quaternion rotation) {
    Instance instance = GetObject(position);
    instance->Owner().SetRotation(rotation);
    return instance;
}

void ObjectPool::AddObject(PooledTemplateBehaviour& instance) {
    if (std::exchange(instance.isSpare, true)) return;
    instance.Owner().SetActive(false);
    MoveUnder(instance.Owner(), Owner());
    instance.OnDespawned();
    availableObjects.emplace_back(instance);
}

void ObjectPool::DOInstantiate() {
    const Instance instance = CreateInstance();
    instance->isSpare = true;
    availableObjects.push_back(instance);
}

void ObjectPool::DespawnAll() {
    DropDestroyed();
    for (const Instance& instance : std::vector(allObjects)) {
        if (instance && instance->Owner().IsActiveInHierarchy()) instance->ReturnToPool();
    }
}

ObjectPool::Instance ObjectPool::CreateInstance() {
    Instance instance = Instantiate(original, {.parent = Owner()});
    instance->pool = this;
    allObjects.push_back(instance);
    availableObjects.reserve(allObjects.size());  // so that taking every instance back finds room
    return instance;
}

void ObjectPool::DropDestroyed() {
    std::erase(allObjects, nullptr);
    std::erase(availableObjects, nullptr);
}

}  // namespace Zelmor
