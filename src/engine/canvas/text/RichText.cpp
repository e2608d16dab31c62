/*
 * Splits a marked-up string into spans in one pass from front to back. A known tag opens new
 * spans, and everything else is appended to the last one, so the last span must be one that takes
 * text.
 */
#include "engine/canvas/text/RichText.h"

#include <charconv>

#include "engine/canvas/text/Unicode.h"

namespace Zelmor {
namespace {

/// What stands between the two, if the tag is made that way.
std::optional<std::string_view> Between(std::string_view tag, std::string_view opening, std::string_view closing) {
    // The length check keeps the two ends from sharing characters: <sprite name="> matches both,
    // but has 15 characters where 16 are needed.
    if (tag.size() < opening.size() + closing.size() || !tag.starts_with(opening) || !tag.ends_with(closing)) return {};
    return tag.substr(opening.size(), tag.size() - opening.size() - closing.size());
}

std::optional<Color> ColorOf(std::string_view tag) {
    const std::string_view digits = Between(tag, "<color=#", ">").value_or("");
    std::uint32_t rgb = 0;
    if (digits.size() != 6 || std::from_chars(digits.begin(), digits.end(), rgb, 16).ptr != digits.end()) return {};
    return Color::Hex(rgb);
}

/// Answers false for a tag that it does not know.
bool ApplyTag(std::string_view tag, const TextStyle& style, std::vector<TextSpan>& spans) {
    if (const auto name = Between(tag, "<sprite name=\"", "\">")) {
        if (style.sprites && style.sprites->contains(*name)) {
            // The text after the sprite goes on in the colour before it, in a span of its own.
            const std::optional<Color> color = spans.back().color;
            spans.push_back({.sprite = style.sprites->find(*name)->second});
            spans.push_back({.color = color});
        }
        return true;
    }
    const std::optional<Color> color = ColorOf(tag);
    if (!color && tag != "</color>") return false;
    // Colours do not nest: a closing tag returns to no colour, even inside another coloured
    // stretch.
    spans.push_back({.color = color});
    return true;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& style) {
    std::vector<TextSpan> spans(1);
    while (!text.empty()) {
        const std::size_t tagEnd = style.richText && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && ApplyTag(text.substr(0, tagEnd + 1), style, spans)) {
            text.remove_prefix(tagEnd + 1);
        } else {
            // Only one byte is taken, so in "<b<color=#ff0000>" the colour tag is still found
            // after "<b".
            spans.back().text += text.front();
            text.remove_prefix(1);
        }
    }
    // Done after parsing, so that tags and sprite names keep their case.
    if (style.upperCase) {
        for (TextSpan& span : spans) span.text = ToUpperCase(span.text);
    }
    return spans;
}

}  // namespace Zelmor
