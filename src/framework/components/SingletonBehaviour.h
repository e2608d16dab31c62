#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Zelmor {

/// Base of a component `T` that is found by its class. None is ever created on demand.
template <class T, class Base = Component>
class SingletonBehaviour : public Base {
public:
    /// Empty when no active object holds one. Once found, it is kept until it is destroyed.
    static Ref<T> Instance() {
        if (cached) return cached;
        const std::vector<Ref<T>> found = World::FindAll<T>();
        if (found.size() > 1) {
            Log::Warning("There is more than one manager of this type in this scene : {}", TypeName(typeid(T)));
        }
        if (!found.empty()) cached = found.front();
        return cached;
    }

    static void SetActive(bool active) { Instance()->Owner().SetActive(active); }

    void OnDestroy() final { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

private:
    static inline Ref<T> cached;
};

}  // namespace Zelmor
