#pragma once

#include <nlohmann/json.hpp>

namespace Zelmor {

using Json = nlohmann::ordered_json;

}  // namespace Zelmor
