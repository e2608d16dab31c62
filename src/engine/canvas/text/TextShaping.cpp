/*
 * Turns a styled string into one flat list of glyphs and pictures. Each span is decoded and cut
 * into runs of one font, and each run is shaped as a whole; emoji then become sprites like the
 * inline ones. Pieces keep their character, because line breaking looks at it later.
 */
#include "engine/canvas/text/TextShaping.h"

#include "engine/canvas/text/Emoji.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/text/Unicode.h"

namespace Zelmor {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kAsEmoji = 0xFE0F;
constexpr std::u32string_view kNeverFirst = U"、。，．！？：；）」』】ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)";
constexpr std::u32string_view kNeverLast = U"（「『【(";

// One such neighbour is enough for a break. Hangul syllables lie outside both ranges, so Korean
// breaks at its spaces.
bool IsWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

Font::Kind FontAt(std::u32string_view text, std::size_t index) {
    const bool isEmoji =
        text[index] == kJoiner || text[index] == kAsEmoji || text.substr(index + 1).starts_with(kAsEmoji);
    return isEmoji ? Font::Kind::Emoji : Font::KindFor(text[index]);
}

TextPiece PictureOf(SpritePtr sprite) {
    const Vector2 size = sprite->PixelSize();
    // A sprite of 64 by 32 pixels advances by 1.1 * 2 + 0.16 = 2.36 ems. Its character stays 0,
    // which is not blank.
    return {.advance = TextPiece::kSpriteHeight * size.x / size.y + 2 * TextPiece::kSpriteGap,
            .sprite = std::move(sprite)};
}

void AddRun(std::vector<TextPiece>& pieces, std::u32string_view run, Font::Kind font, std::optional<Color> color) {
    const std::vector<ShapedGlyph> glyphs = Font::Of(font).Shape(run);
    for (auto glyph = glyphs.begin(); glyph != glyphs.end(); ++glyph) {
        if (font != Font::Kind::Emoji) {
            pieces.push_back({run[glyph->character], glyph->advance, glyph->offset, font, glyph->id, nullptr, color});
            continue;
        }
        // An emoji spans the characters up to the next glyph's. Glyphs at 0, 0 and 2 in a run of 3
        // give nothing, then 0 to 2, then 2 to 3.
        const int end = glyph + 1 == glyphs.end() ? Count(run) : glyph[1].character;
        const std::u32string_view emoji = run.substr(glyph->character, end - glyph->character);
        if (!emoji.empty()) pieces.push_back(PictureOf(EmojiSprite(EncodeUtf8(emoji))));
    }
}

}  // namespace

std::vector<TextPiece> ShapeText(std::string_view text, const TextStyle& style) {
    std::vector<TextPiece> pieces;
    for (const TextSpan& span : ParseRichText(text, style)) {
        if (span.sprite) pieces.push_back(PictureOf(span.sprite));
        const std::u32string characters = DecodeUtf8(span.text);
        for (std::size_t first = 0, end = 0; first < characters.size(); first = end) {
            // The character at first matches its own font, so a run is never empty.
            const Font::Kind font = FontAt(characters, first);
            while (end < characters.size() && FontAt(characters, end) == font) ++end;
            AddRun(pieces, std::u32string_view(characters).substr(first, end - first), font, span.color);
        }
    }
    return pieces;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    const auto isIn = [](std::u32string_view set, char32_t character) { return set.find(character) != set.npos; };
    // Checked first, so these rules win even over a space: "!" does not start a line.
    if (isIn(kNeverFirst, after) || isIn(kNeverLast, before)) return false;
    return before == U' ' || before == U'-' || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

}  // namespace Zelmor
