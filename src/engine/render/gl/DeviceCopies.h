#pragma once

#include <memory>
#include <unordered_map>

namespace Zelmor {

/// The device's copies of meshes or textures: each is made at its first use and lives as long as its source.
template <class Source, class Copy>
class DeviceCopies {
public:
    Copy& Of(const std::shared_ptr<Source>& source) {
        return copies.try_emplace(source.get(), source).first->second.copy;
    }

    /// Before each picture, since a new source may have the address of one that is gone.
    void DropOrphans() {
        std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        explicit Entry(const std::shared_ptr<Source>& source) : source(source) {}

        std::weak_ptr<Source> source;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> copies;
};

}  // namespace Zelmor
