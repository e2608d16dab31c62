#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/text/TextStyle.h"

namespace Zelmor {

/// Characters of one colour, or one inline sprite.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    SpritePtr sprite;
};

/// Reads the tags and applies the upper-casing that the style asks for. A sprite that its sheet lacks is left out.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace Zelmor
