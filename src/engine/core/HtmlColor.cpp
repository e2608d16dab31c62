/*
 * Brings all accepted forms to eight hex digits, then parses them as one number.
 */
#include "engine/core/HtmlColor.h"

#include <charconv>
#include <string>

namespace Zelmor {

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);

    const bool isShortForm = text.size() <= 4;
    std::string digits;
    // Doubles the digits of a short form: "F80" becomes "FF8800", then "FF8800FF" with the opaque
    // alpha.
    for (const char digit : text) digits.append(isShortForm ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";

    std::uint32_t rgba = 0;
    const char* const end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, short of `end`.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
    return Color::Hex(rgba >> 8U, static_cast<float>(rgba & 0xFFU) / 255);
}

}  // namespace Zelmor
