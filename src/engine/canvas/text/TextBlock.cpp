/*
 * Sets shaped pieces in lines and draws them as quads. An update shapes the text if needed, then
 * breaks it into lines and settles the font size; positions are worked out from these only when
 * asked for. Pieces and line widths stay in ems, so a new rectangle or size needs new lines but no
 * new shaping. Measuring and drawing rely on the lines and font size of the last update.
 */
#include "engine/canvas/text/TextBlock.h"

#include <utility>

#include "engine/canvas/RectMath.h"
#include "engine/canvas/drawing/GraphicMesh.h"
#include "engine/canvas/text/GlyphField.h"

namespace Zelmor {
namespace {

// In ems.
constexpr float kCapitalHeight = 0.72F;
// Has to stay below GlyphField::kReach, 0.1875, because the field tells no distances beyond it.
constexpr float kWidestOutline = 0.16F;
constexpr float kRoomForSmoothing = 0.06F;
constexpr float kRoundingSlack = 1e-3F;

constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestShare = 0.25F;  // of the style's size

/// 0, a half or 1, for the first, middle or last value of an alignment.
float ShareOf(auto alignment) {
    // Relies on the order of the enumerators in both alignment types.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextBlock::Update(const std::string& newText, const TextStyle& newStyle, const Rect& newRect) {
    const bool isShaped = !lines.empty() && newText == text && newStyle == style;
    if (isShaped && newRect == rect) return;
    rect = newRect;
    if (!isShaped) {
        text = newText;
        style = newStyle;
        pieces = ShapeText(text, style);
    }
    Fit();
}

void TextBlock::Fit() {
    fontSize = style.fontSize;
    bool areWordsWhole = BreakLines();
    // Taken before any shrinking, so the preferred size is that of the style's full font size.
    preferredSize = SizeInEms() * fontSize;
    if (!style.shrinkToFit) return;

    const float smallest = style.fontSize * kSmallestShare;
    const auto largestFitting = [this] {
        // The slack keeps rounding from shrinking a text that fits exactly: 96 units for 2 ems
        // give 96 / 1.999 = 48.02, not slightly less than 48.
        const Vector2 sizes = rect.Size() / (SizeInEms() - kRoundingSlack);
        return std::min(sizes.x, sizes.y);
    };
    // A smaller size can move the line breaks, so wrapped text is broken anew at each step. 0.95
    // to the power of 28 is the first below 0.25, which bounds the passes.
    while (style.wrap && fontSize > smallest && (!areWordsWhole || largestFitting() < fontSize)) {
        fontSize *= kShrinkStep;
        areWordsWhole = BreakLines();
    }
    // Text that does not wrap keeps its lines at any size, so this one division is all it needs.
    if (!pieces.empty()) fontSize = Clamp(largestFitting(), smallest, fontSize);
}

bool TextBlock::BreakLines() {
    const float room = style.wrap ? rect.Size().x / fontSize - 2 * style.outlineWidth + kRoundingSlack : kInfinity;
    bool areWordsWhole = true;
    lines.clear();
    int first = 0;
    int lastBreak = 0;
    float width = 0;
    for (int index = 0; index < Count(pieces); ++index) {
        const TextPiece& piece = pieces[index];
        if (index > first && MayBreakBetween(pieces[index - 1].character, piece.character)) lastBreak = index;
        width += piece.advance;
        // A line takes at least one piece, however narrow the room, so the loop always advances.
        // Blanks may hang over the edge, as AddLine drops them.
        const bool overflows = width > room && index > first && !piece.IsBlank();
        if (!overflows && piece.character != U'\n') continue;

        areWordsWhole &= !overflows || lastBreak > first;
        // A newline ends its own line; an overflow goes back to the last break, or cuts the word
        // before this piece. With room for 4.5 and advances of 1, "ab cd" overflows at "d" and
        // breaks at 3, before "c".
        const int end = !overflows ? index + 1 : lastBreak > first ? lastBreak : index;
        AddLine(std::exchange(first, end), end);
        // Pieces after the break are measured again as part of the next line.
        index = end - 1;
        width = 0;
    }
    // Also adds an empty line for an empty text or after a final newline, so there is at least one
    // line.
    AddLine(first, Count(pieces));
    return areWordsWhole;
}

void TextBlock::AddLine(int first, int end) {
    while (end > first && pieces[end - 1].IsBlank()) --end;
    float width = 0;
    for (int index = first; index < end; ++index) width += pieces[index].advance;
    lines.push_back({first, end, width});
}

Vector2 TextBlock::SizeInEms() const {
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    // Three lines at a spacing of 1.15 are 1 + 2 * 1.15 = 3.3 ems high.
    return {widest + 2 * style.outlineWidth, 1 + static_cast<float>(lines.size() - 1) * style.lineSpacing};
}

Vector2 TextBlock::LineStart(int index) const {
    const Vector2 size = Vector2(lines[index].width + 2 * style.outlineWidth, SizeInEms().y) * fontSize;
    // Each line is aligned by its own width, but vertically by the height of the whole block. An
    // oversized text gets a negative indent and sticks out.
    const Vector2 indent = (rect.Size() - size) * Vector2(ShareOf(style.align), ShareOf(style.verticalAlign));
    const float depth = (0.5F + static_cast<float>(index) * style.lineSpacing) * fontSize;
    return {rect.min.x + indent.x + style.outlineWidth * fontSize, rect.max.y - indent.y - depth};
}

template <class Visit>
void TextBlock::ForEachPiece(Visit visit) const {
    for (int line = 0; line < Count(lines); ++line) {
        Vector2 pen = LineStart(line);
        for (int index = lines[line].first; index < lines[line].end; ++index) {
            if (!pieces[index].IsBlank()) visit(pieces[index], pen);
            pen.x += pieces[index].advance * fontSize;
        }
    }
}

/// All outlines come first, so that none covers a neighbouring letter.
void TextBlock::Build(GraphicMesh& mesh, Color color) const {
    if (style.outlineWidth > 0) {
        // Outlines, letters and sprites all take the label's alpha, so they fade together.
        const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
        const Vector2 drop(0, style.outlineDrop * fontSize);
        ForEachPiece([&](const TextPiece& piece, Vector2 pen) {
            if (!piece.sprite) AddGlyph(mesh, piece, pen - drop, outline, std::min(style.outlineWidth, kWidestOutline));
        });
    }
    ForEachPiece([&](const TextPiece& piece, Vector2 pen) {
        if (!piece.sprite) AddGlyph(mesh, piece, pen, piece.color.value_or(color).WithAlpha(color.a), 0);
    });
    ForEachPiece([&](const TextPiece& piece, Vector2 pen) {
        if (!piece.sprite) return;
        const Vector2 center = pen + Vector2(piece.advance * fontSize / 2, 0);
        const Vector2 size = Vector2(piece.advance - 2 * TextPiece::kSpriteGap, TextPiece::kSpriteHeight) * fontSize;
        const TextureRegion& region = piece.sprite->Region();
        mesh.AddRect(Grown({center, center}, size / 2.0F), region.uv, kWhite.WithAlpha(color.a), &region.texture);
    });
}

void TextBlock::AddGlyph(GraphicMesh& mesh, const TextPiece& piece, Vector2 pen, Color color, float growth) const {
    const GlyphField& field = GlyphField::Of(piece.font, piece.glyph);
    if (!field.region.texture) return;
    // Trims the part of the field that this growth leaves undrawn: 0.1875 - 0 - 0.06 = 0.1275 ems
    // on each side of a plain letter. The texture rectangle shrinks in proportion.
    const Vector2 unused(std::max(GlyphField::kReach - growth - kRoomForSmoothing, 0.01F));
    const Rect ems = Grown(field.rect, -unused);
    const Rect uv = Grown(field.region.uv, -unused / field.rect.Size() * field.region.uv.Size());
    // The pen is halfway up the capitals, so the baseline is 0.36 ems lower.
    const Vector2 origin = pen + (piece.offset - Vector2(0, kCapitalHeight / 2)) * fontSize;

    GraphicMesh::Quad& quad =
        mesh.AddRect({origin + ems.min * fontSize, origin + ems.max * fontSize}, uv, color, &field.region.texture);
    quad.isDistanceField = true;
    // In the field's own scale, where 0 to 1 spans twice the reach: 0.09375 ems become 0.25.
    quad.growth = growth / (2 * GlyphField::kReach);
}

}  // namespace Zelmor
