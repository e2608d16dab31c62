#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The text in which the stored settings are kept: one JSON object of integers, floats and strings.
namespace Zelmor::SettingsFile {

inline const std::string kName = "settings.json";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::string Format(const Values& values);
/// Nothing unless the whole text is sound.
std::optional<Values> Parse(std::string_view text);

}  // namespace Zelmor::SettingsFile
