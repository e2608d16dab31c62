#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Zelmor {

/// Shared, named, mutable data that lives for the run and belongs to no scene. Made by `Resources::Create`.
class Asset : public Object {
public:
    Asset(const Asset&) = delete;

    /// The last part of its path.
    std::string name;

protected:
    Asset() = default;
};

}  // namespace Zelmor
