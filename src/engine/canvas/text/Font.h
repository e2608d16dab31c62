#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Zelmor {

class Bitmap;

/// Lengths are in ems.
struct ShapedGlyph {
    unsigned id;
    int character;  // its index in the shaped text
    float advance;
    Vector2 offset;
};

/// How much of each pixel a glyph covers, row by row from the bottom.
struct GlyphCoverage {
    Size size;
    Size corner;  // of the bottom left pixel, from the pen
    std::vector<std::uint8_t> values;
};

/// One of the game's three fonts, each opened at its first use. Only this class sees FreeType and HarfBuzz.
class Font {
public:
    enum class Kind { Main, Fallback, Emoji };

    /// Throws a `StartupError` when one is missing.
    static void CheckFiles();
    static Font& Of(Kind kind);
    /// The first that can show a character.
    static Kind KindFor(char32_t character);

    explicit Font(Kind kind);
    ~Font();

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    GlyphCoverage Rasterize(unsigned glyph, int pixelsPerEm) const;
    /// A glyph of the emoji font, centred in a picture of this size.
    Bitmap ColorGlyph(unsigned glyph, Size size) const;

private:
    struct Handles;

    bool Has(char32_t character) const;

    Kind kind;
    std::unique_ptr<Handles> handles;
};

}  // namespace Zelmor
