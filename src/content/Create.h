#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/Resources.h"

namespace Zelmor {

/// Makes the asset that a field is to hold, of the field's own class: `Create(showTuto, "Values/Show Tuto", true)`.
template <class T, class... Args>
T& Create(Ref<T>& field, std::string_view path, Args&&... args) {
    field = Resources::Create<T>(path, std::forward<Args>(args)...);
    return *field;
}

}  // namespace Zelmor
