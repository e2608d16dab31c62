#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/Font.h"

namespace Zelmor {

/// A glyph as a distance field in a shared texture, from which it is drawn sharp at any size and with any outline.
struct GlyphField {
    /// How far the field reaches on each side of the glyph's edge, in ems.
    static constexpr float kReach = 3.0F / 16;

    /// It is made at its first use, and lasts for the run.
    static const GlyphField& Of(Font::Kind font, unsigned glyph);

    Rect rect;             // in ems from the pen, with the reach
    TextureRegion region;  // a blank glyph has no texture
};

}  // namespace Zelmor
