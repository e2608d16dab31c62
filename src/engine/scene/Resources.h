#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Asset.h"

namespace Zelmor {

/// The run's assets, and whatever else is found by path ("Data/Coin"): templates and their components.
class Resources : public Service<Resources> {
public:
    /// A path that is taken already is an error.
    template <std::derived_from<Asset> T, class... Args>
    static Ref<T> Create(std::string_view path, Args&&... args) {
        T* asset = new T(std::forward<Args>(args)...);
        Get().Adopt(path, std::unique_ptr<Asset>(asset));
        return asset;
    }

    /// Makes a template, or a component on one, loadable.
    static void Publish(std::string_view path, const Ref<Object>& object);

    /// Empty when nothing of this type is there.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Get().Find(path).As<T>();
    }

    /// Everything of this type under a folder, sub-folders included, in the order of making; "" is the top folder.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder = "") {
        std::vector<Ref<T>> found;
        for (const Ref<Object>& object : Get().ListFolder(folder)) {
            if (Ref<T> match = object.As<T>()) found.push_back(match);
        }
        return found;
    }

private:
    void Adopt(std::string_view path, std::unique_ptr<Asset> asset);
    Ref<Object> Find(std::string_view path) const;
    std::vector<Ref<Object>> ListFolder(std::string_view folder) const;

    std::vector<std::unique_ptr<Asset>> assets;
    std::map<std::string, Ref<Object>, std::less<>> byPath;
};

}  // namespace Zelmor
