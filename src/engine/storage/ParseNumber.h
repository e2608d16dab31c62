#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Zelmor {

/// Nothing unless the whole text is one number that fits. The device's locale plays no part.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return {};
    return number;
}

}  // namespace Zelmor
