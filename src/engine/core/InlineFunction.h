/*
 * Stores a callable of any suitable type behind one fixed-size object. `storage` holds either the
 * target or a pointer to it on the heap, and `kind` points to a table of functions that know the
 * target's real type. Calls, copies, moves and destruction go through that table, and a null
 * `kind` means that there is no target.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Zelmor {

template <class Signature, std::size_t Capacity>
class InlineFunction;

/// A callable like `std::function` that keeps a target of up to `Capacity` bytes within itself, so that making one
/// does not allocate. A larger target goes on the heap.
template <class Result, class... Arguments, std::size_t Capacity>
class InlineFunction<Result(Arguments...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): as std::function
    // The constraint leaves copies and moves of this same type to the constructors below, which
    // would otherwise be wrapped as targets in their own right.
    template <class Target>
    requires(!std::is_same_v<std::remove_cvref_t<Target>, InlineFunction> &&
             std::is_invocable_r_v<Result, std::decay_t<Target>&, Arguments...>)
        // NOLINTNEXTLINE(google-explicit-constructor,bugprone-forwarding-reference-overload): as std::function
        InlineFunction(Target&& target) {
        using Stored = std::decay_t<Target>;
        if constexpr (kFitsInside<Stored>) {
            new (storage) Stored(std::forward<Target>(target));
        } else {
            new (storage) Stored*(new Stored(std::forward<Target>(target)));
        }
        kind = &kKind<Stored>;
    }
    InlineFunction(const InlineFunction& other) {
        if (other.kind) other.kind->copy(other.storage, storage);
        kind = other.kind;
    }
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): the glm types that targets capture do not promise it
    InlineFunction(InlineFunction&& other) { TakeFrom(other); }
    // Taking the argument by value makes any copy before the old target ends, so a copy that
    // throws changes nothing and self-assignment works.
    InlineFunction& operator=(InlineFunction other) {
        Reset();
        TakeFrom(other);
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return kind != nullptr; }
    bool operator==(std::nullptr_t) const { return kind == nullptr; }

    // Const, yet the target may change its own state, as the mutable lambda from `Bind` requires;
    // this is why `storage` is mutable.
    Result operator()(Arguments... arguments) const {
        if (!kind) throw std::bad_function_call();
        return kind->call(storage, std::forward<Arguments>(arguments)...);
    }

private:
    /// What can be done with the stored target, whatever its type.
    struct Kind {
        Result (*call)(void* storage, Arguments&&... arguments);
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to);  // and ends the target at `from`
        void (*destroy)(void* storage) noexcept;
    };

    // With a capacity of 48, a target of 48 bytes stays inside and one of 56 goes on the heap.
    // Stricter alignment than `storage` has also sends it there.
    template <class Target>
    static constexpr bool kFitsInside = sizeof(Target) <= Capacity && alignof(Target) <= alignof(std::max_align_t);

    template <class Target>
    static Target& TargetIn(void* storage) {
        if constexpr (kFitsInside<Target>) {
            return *std::launder(static_cast<Target*>(storage));
        } else {
            return **std::launder(static_cast<Target**>(storage));
        }
    }

    // One table per target type; the lambdas follow the order of the fields in `Kind`.
    template <class Target>
    static constexpr Kind kKind{
        [](void* storage, Arguments&&... arguments) -> Result {
            return std::invoke(TargetIn<Target>(storage), std::forward<Arguments>(arguments)...);
        },
        [](const void* from, void* to) {
            // The cast only suits `TargetIn`; the target is read through a const reference.
            const Target& target = TargetIn<Target>(const_cast<void*>(from));
            if constexpr (kFitsInside<Target>) {
                new (to) Target(target);
            } else {
                new (to) Target*(new Target(target));
            }
        },
        [](void* from, void* to) {
            if constexpr (kFitsInside<Target>) {
                new (to) Target(std::move(TargetIn<Target>(from)));
                TargetIn<Target>(from).~Target();
            } else {
                // A heap target stays where it is and only its pointer changes hands, so `from`
                // has nothing left to destroy.
                new (to) Target*(*std::launder(static_cast<Target**>(from)));
            }
        },
        [](void* storage) noexcept {
            if constexpr (kFitsInside<Target>) {
                TargetIn<Target>(storage).~Target();
            } else {
                delete &TargetIn<Target>(storage);
            }
        },
    };

    // This object must hold no target on entry, since `storage` is overwritten without destroying
    // anything. `other` ends up empty, and if the move throws, `kind` here is still null.
    void TakeFrom(InlineFunction& other) {
        if (other.kind) other.kind->move(other.storage, storage);
        kind = std::exchange(other.kind, nullptr);
    }

    void Reset() noexcept {
        // Clears `kind` first, so that code run by the target's destructor already finds this
        // object empty.
        if (const Kind* ended = std::exchange(kind, nullptr)) ended->destroy(storage);
    }

    // Even a target that goes on the heap needs room here for its pointer.
    static_assert(Capacity >= sizeof(void*));
    alignas(std::max_align_t) mutable std::byte storage[Capacity];
    const Kind* kind = nullptr;
};

}  // namespace Zelmor
