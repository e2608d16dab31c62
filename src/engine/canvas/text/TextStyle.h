#pragma once

#include "engine/canvas/text/SpriteSheet.h"
#include "engine/core/Color.h"

namespace Zelmor {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Lengths are in canvas units unless they say otherwise.
struct TextStyle {
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// Uses a smaller size where the text would not fit its rectangle.
    bool shrinkToFit = false;
    bool upperCase = false;
    /// Reads `<sprite name="...">` and `<color=#rrggbb>...</color>`; any other tag is shown as it stands.
    bool richText = true;
    float lineSpacing = 1.15F;  // of the font size
    float outlineWidth = 0;     // of the font size, up to 0.16
    float outlineDrop = 0;      // of the font size: moves the outline down, so that it is heavier below
    Color outlineColor = kBlack;
    SpriteSheetPtr sprites;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Zelmor
