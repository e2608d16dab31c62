#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/device/Journal.h"

namespace Zelmor {

/// `kind`, `name`, `props` in their order, and `type` if there is one.
nlohmann::ordered_json ToJson(const JournalEntry& entry);
/// On one line, with any malformed UTF-8 replaced.
std::string ToLine(const nlohmann::ordered_json& json);

}  // namespace Zelmor
