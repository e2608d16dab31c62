#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/TextStyle.h"

namespace Zelmor {

/// A glyph or an inline picture. Lengths are in ems.
struct TextPiece {
    /// An inline picture's height, and the room on each side of it.
    static constexpr float kSpriteHeight = 1.1F;
    static constexpr float kSpriteGap = 0.08F;

    char32_t character = 0;
    float advance = 0;
    Vector2 offset;
    Font::Kind font = Font::Kind::Main;
    unsigned glyph = 0;
    SpritePtr sprite;
    std::optional<Color> color;

    bool IsBlank() const { return character == U' ' || character == U'\n'; }
};

/// The pieces of a text in reading order, each from the first font that has it.
std::vector<TextPiece> ShapeText(std::string_view text, const TextStyle& style);

/// After a space or a hyphen, and between Chinese or Japanese characters unless punctuation would be stranded.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace Zelmor
