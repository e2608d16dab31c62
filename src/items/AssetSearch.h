/*
 * Searches lists of asset handles from front to back. Empty handles are skipped before the test is
 * called, so a test can take its asset by reference.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/Ref.h"

namespace Zelmor {

template <class T>
using Predicate = std::function<bool(const T&)>;

/// The first asset that passes, or an empty handle.
template <class T>
Ref<T> FirstWhere(const std::vector<Ref<T>>& assets, const auto& passes) {
    const auto found = std::ranges::find_if(assets, [&](const Ref<T>& asset) { return asset && passes(*asset); });
    return found == assets.end() ? Ref<T>() : *found;
}

// If two assets share an id, the earlier one in the list is found.
template <class T>
Ref<T> FirstWithId(const std::vector<Ref<T>>& assets, int id) {
    return FirstWhere(assets, [id](const T& asset) { return asset.id == id; });
}

// The handles found keep their order and refer to the same assets; none passing gives an empty
// list.
template <class T>
std::vector<Ref<T>> AllWhere(const std::vector<Ref<T>>& assets, const auto& passes) {
    std::vector<Ref<T>> found;
    std::ranges::copy_if(assets, std::back_inserter(found),
                         [&](const Ref<T>& asset) { return asset && passes(*asset); });
    return found;
}

}  // namespace Zelmor
