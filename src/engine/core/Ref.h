#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"

namespace Zelmor {

/// `T` itself or a class derived from it.
template <class U, class T>
concept KindOf = std::convertible_to<const U*, const T*>;

/// A handle to an `Object`, kept by value. It reads as empty once its target is destroyed, and using an empty one
/// throws. `T` may be only declared where the handle is merely stored, passed or tested.
template <class T>
class Ref {
public:
    // NOLINTBEGIN(google-explicit-constructor): a handle stands in for a pointer or a reference.
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <KindOf<T> U>
    Ref(U* target) : id(target ? target->Id() : ObjectId{}) {}
    template <KindOf<T> U>
    Ref(U& target) : id(target.Id()) {}
    template <KindOf<T> U>
    Ref(const Ref<U>& other) : id(other.Id()) {}
    // NOLINTEND(google-explicit-constructor)

    Ref(const Ref& other) : id(ObjectTable::FollowCopy(other.id)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() = default;

    explicit operator bool() const { return ObjectTable::Find(id) != nullptr; }

    /// Null when empty. Never keep the pointer beyond the current call.
    T* Get() const { return static_cast<T*>(ObjectTable::Find(id)); }

    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]] {
            ObjectTable::ThrowEmpty();
        }
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(ObjectTable::Find(id));
    }

    ObjectId Id() const { return id; }

    /// All empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return ObjectTable::Find(id) == ObjectTable::Find(other.Id());
    }
    bool operator==(const Object* other) const { return ObjectTable::Find(id) == other; }

private:
    ObjectId id;
};

template <class T>
Ref(T*) -> Ref<std::remove_const_t<T>>;
template <KindOf<Object> T>
Ref(T&) -> Ref<std::remove_const_t<T>>;

}  // namespace Zelmor
