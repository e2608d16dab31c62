#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zelmor {

using PropertyValue = std::variant<bool, int, std::int64_t, float, double, std::string>;

/// Typed values in the order given: `{{"game_count", 3}, {"type", "Skin"}}`.
using EventProperties = std::vector<std::pair<std::string, PropertyValue>>;

}  // namespace Zelmor
