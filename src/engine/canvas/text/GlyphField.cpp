/*
 * Turns a glyph into a distance field once and answers later requests from a map keyed by font and
 * glyph. The glyph is rasterized at 128 pixels per em, its coverage seeds one grid of distances to
 * the ink and one of distances out of it, and their difference, averaged down to half that
 * resolution, goes into one shared atlas.
 */
#include "engine/canvas/text/GlyphField.h"

#include <map>

#include "engine/canvas/drawing/TextureAtlas.h"
#include "engine/core/PerRun.h"

namespace Zelmor {
namespace {

/// Distances are measured on a grid twice as fine as the field.
constexpr int kFinePixelsPerEm = 128;
// 0.1875 * 128 gives 24 fine pixels, or 12 texels of the field.
constexpr int kFineReach = static_cast<int>(GlyphField::kReach * kFinePixelsPerEm);
// Finite, since subtracting one infinite distance from another would not give a number.
constexpr float kFar = 1000;

struct Fields {
    TextureAtlas atlas{Texture::Format::Single, {}};
    std::map<std::pair<Font::Kind, unsigned>, GlyphField> byGlyph;
};

PerRun<Fields> fields;

/// Squared distances to a set of seeds, by the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
class DistanceGrid {
public:
    DistanceGrid(Size size, float distance)
        : size(size), squares(static_cast<std::size_t>(size.x) * size.y, distance * distance) {}

    void Seed(Size at, float distance) { squares[at.y * size.x + at.x] = distance * distance; }
    float At(Size at) const { return std::sqrt(squares[at.y * size.x + at.x]); }

    // Columns first, then rows over their results: squared distances add up per axis, so two
    // passes give the Euclidean distance.
    void Spread() {
        for (int x = 0; x < size.x; ++x) SpreadAlong(x, size.x, size.y);
        for (int y = 0; y < size.y; ++y) SpreadAlong(y * size.x, 1, size.x);
    }

private:
    struct Parabola {
        float vertex;
        float height;
        float lowestFrom;
    };

    void SpreadAlong(int first, int stride, int count) {
        envelope.clear();
        for (int index = 0; index < count; ++index) {
            Parabola next{static_cast<float>(index), squares[first + index * stride], -kInfinity};
            for (; !envelope.empty(); envelope.pop_back()) {
                const Parabola& last = envelope.back();
                // Where the new parabola becomes the lower one: heights 0 at 0 and 4 at 2 cross at
                // (4 / 2 + 2 + 0) / 2 = 2.
                next.lowestFrom =
                    ((next.height - last.height) / (next.vertex - last.vertex) + next.vertex + last.vertex) / 2;
                // The first parabola starts at minus infinity, so it is never removed and the
                // envelope is not left empty.
                if (next.lowestFrom > last.lowestFrom) break;
            }
            envelope.push_back(next);
        }
        auto lowest = envelope.begin();
        for (int index = 0; index < count; ++index) {
            const auto place = static_cast<float>(index);
            while (lowest + 1 != envelope.end() && lowest[1].lowestFrom < place) ++lowest;
            squares[first + index * stride] = lowest->height + (place - lowest->vertex) * (place - lowest->vertex);
        }
    }

    Size size;
    std::vector<float> squares;
    std::vector<Parabola> envelope;
};

std::vector<std::uint8_t> MeasureField(const GlyphCoverage& coverage, Size fieldSize) {
    DistanceGrid toInside(2 * fieldSize, kFar);
    DistanceGrid toOutside(2 * fieldSize, 0);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const float cover = static_cast<float>(coverage.values[y * coverage.size.x + x]) / 255;
            if (cover == 0) continue;
            // Partial cover places the edge within the pixel: a cover of 0.25 is 0.25 away from
            // the inside, one of 0.75 is 0.25 away from the outside.
            toInside.Seed(Size(x, y) + kFineReach, std::max(0.5F - cover, 0.0F));
            toOutside.Seed(Size(x, y) + kFineReach, cover == 1 ? kFar : std::max(cover - 0.5F, 0.0F));
        }
    }
    toInside.Spread();
    toOutside.Spread();

    std::vector<std::uint8_t> field;
    for (int y = 0; y < fieldSize.y; ++y) {
        for (int x = 0; x < fieldSize.x; ++x) {
            float depth = 0;
            for (const Size& corner : {Size(0, 0), Size(1, 0), Size(0, 1), Size(1, 1)}) {
                const Size fine = 2 * Size(x, y) + corner;
                depth += (toOutside.At(fine) - toInside.At(fine)) / 4;
            }
            // The edge lies at 0.5. A depth of 12 gives 0.5 + 12 / 48 = 0.75, stored as 191;
            // depths past 24 either way are clamped.
            field.push_back(static_cast<std::uint8_t>(RoundToInt(255 * Clamp01(0.5F + depth / (2 * kFineReach)))));
        }
    }
    return field;
}

GlyphField MakeField(Font::Kind font, unsigned glyph) {
    const GlyphCoverage coverage = Font::Of(font).Rasterize(glyph, kFinePixelsPerEm);
    if (coverage.values.empty()) return {};
    // Half the coverage, rounded up, plus 12 texels on each side: a width of 41 gives 21 + 24 =
    // 45.
    const Size fieldSize = (coverage.size + 1) / 2 + kFineReach;
    const Size corner = coverage.corner - kFineReach;
    const auto toEms = [](Size fine) { return Vector2(fine) / static_cast<float>(kFinePixelsPerEm); };
    return {{toEms(corner), toEms(corner + 2 * fieldSize)},
            fields->atlas.Add(fieldSize, MeasureField(coverage, fieldSize))};
}

}  // namespace

const GlyphField& GlyphField::Of(Font::Kind font, unsigned glyph) {
    // A blank glyph's empty field is kept too, so it is not rasterized again. References into a
    // map outlive later insertions.
    const auto [entry, isNew] = fields->byGlyph.try_emplace({font, glyph});
    if (isNew) entry->second = MakeField(font, glyph);
    return entry->second;
}

}  // namespace Zelmor
