/*
 * Keeps a sorted map from path to object, and owns the assets among them.
 */
#include "engine/scene/Resources.h"

#include <algorithm>

#include <fmt/core.h>

namespace Zelmor {

void Resources::Publish(std::string_view path, const Ref<Object>& object) {
    if (!Get().byPath.emplace(path, object).second) {
        throw std::logic_error(fmt::format("two resources have the path \"{}\"", path));
    }
}

void Resources::Adopt(std::string_view path, std::unique_ptr<Asset> asset) {
    // "Data/Coin" gives "Coin"; without a slash, npos + 1 wraps to 0 and the whole path becomes
    // the name.
    asset->name = path.substr(path.rfind('/') + 1);
    Publish(path, *asset);
    assets.push_back(std::move(asset));
}

Ref<Object> Resources::Find(std::string_view path) const {
    const auto entry = byPath.find(path);
    return entry == byPath.end() ? nullptr : entry->second;
}

std::vector<Ref<Object>> Resources::ListFolder(std::string_view folder) const {
    std::string prefix(folder);
    // The slash keeps "Data" from matching "Database/Coin".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<Ref<Object>> found;
    for (auto entry = byPath.lower_bound(prefix); entry != byPath.end() && entry->first.starts_with(prefix); ++entry) {
        // A published object may be gone by now, while its path stays taken.
        if (entry->second) found.push_back(entry->second);
    }
    std::ranges::sort(found, {}, [](const Ref<Object>& object) { return object->Serial(); });
    return found;
}

}  // namespace Zelmor
