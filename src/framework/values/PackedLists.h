#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Lists as the texts that the stored settings hold; players' saves depend on these forms. A failure is logged under
/// `key`, and a text that cannot be read gives an empty list.
namespace Zelmor::PackedLists {

/// Base64 of a type byte and the numbers, little-endian.
std::string PackInts(const std::vector<int>& list);
std::vector<int> UnpackInts(std::string_view text, std::string_view key);

/// Base64 of a type byte and each string's length in UTF-16 units, then "|", then the strings. Nothing when one of
/// them is longer than 255.
std::optional<std::string> PackStrings(const std::vector<std::string>& list, std::string_view key);
std::vector<std::string> UnpackStrings(std::string_view text, std::string_view key);

}  // namespace Zelmor::PackedLists
