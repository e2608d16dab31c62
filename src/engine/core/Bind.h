#pragma once

#include <type_traits>

#include "engine/core/InlineFunction.h"
#include "engine/core/Ref.h"

namespace Zelmor {

/// A callback. The room holds a `Bind` of a method with two arguments, so that making one does not allocate.
using Action = InlineFunction<void(), 48>;

/// Returns `value` as an expression that depends on `Ignored`, so that a compiler checks a call through it only for the
/// branch that is taken.
template <class... Ignored, class T>
T& DependentOn(T& value) {
    return value;
}

/// Makes a callback that does nothing once `owner` (a `Ref`, a pointer or a reference) is destroyed.
///
///     Bind(this, &Chest::Open)             calls the method
///     Bind(panel, &Panel::SetActive, true) calls it with leading arguments of its own
///     Bind(this, [this] { ... })           runs the lambda; never on a template, whose copies would share `this`
///
/// The callback's own arguments are passed on if the callee takes them, and dropped otherwise.
template <class Owner, class Callee, class... Bound>
auto Bind(Owner&& owner, Callee callee, Bound... bound) {
    return [target = Ref(owner), callee, bound...](auto&&... args) mutable {
        if (!target) return;
        if constexpr (!std::is_member_function_pointer_v<Callee>) {
            if constexpr (std::is_invocable_v<Callee&, Bound&..., decltype(args)...>) {
                callee(bound..., args...);
            } else {
                DependentOn<decltype(args)...>(callee)(bound...);
            }
        } else if constexpr (std::is_invocable_v<Callee, decltype(*target), Bound&..., decltype(args)...>) {
            ((*target).*callee)(bound..., args...);
        } else {
            ((*target).*DependentOn<decltype(args)...>(callee))(bound...);
        }
    };
}

}  // namespace Zelmor
