/*
 * Makes emoji sprites from the colour font and keeps them by their text, so repeated calls share
 * one sprite. Painting waits until the sprite needs its region. Flags are spelled as pairs of
 * regional indicator characters, which can be passed on to `EmojiSprite`.
 */
#include "engine/canvas/text/Emoji.h"

#include <map>

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/core/PerRun.h"
#include "engine/render/Bitmap.h"

namespace Zelmor {
namespace {

const Size kEmojiSize{136, 136};
constexpr char32_t kRegionalIndicatorA = 0x1F1E6;

PerRun<std::map<std::string, SpritePtr, std::less<>>> sprites;

Bitmap PaintEmoji(std::string_view emoji) {
    const Font& font = Font::Of(Font::Kind::Emoji);
    const std::vector<ShapedGlyph> glyphs = font.Shape(DecodeUtf8(emoji));
    // Draws just the first glyph that shaping gives, or none for empty text.
    return glyphs.empty() ? Bitmap(kEmojiSize) : font.ColorGlyph(glyphs.front().id, kEmojiSize);
}

}  // namespace

SpritePtr EmojiSprite(std::string_view emoji) {
    SpritePtr& sprite = (*sprites)[std::string(emoji)];
    if (!sprite) {
        // Copies the text, since the view may be gone when painting happens.
        sprite = Sprite::Lazy(kEmojiSize, [text = std::string(emoji)] { return PaintEmoji(text); });
        sprite->name = emoji;
    }
    return sprite;
}

std::string FlagEmoji(std::string_view countryCode) {
    std::u32string flag;
    for (const char letter : ToUpperCase(countryCode)) {
        if (letter < 'A' || letter > 'Z') return {};
        // "DE" becomes 0x1F1E9 and 0x1F1EA.
        flag += static_cast<char32_t>(kRegionalIndicatorA + (letter - 'A'));
    }
    return flag.size() == 2 ? EncodeUtf8(flag) : "";
}

}  // namespace Zelmor
