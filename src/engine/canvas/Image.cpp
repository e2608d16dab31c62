/*
 * Turns an image into textured quads. `Build` settles the rectangle and the texture region, then
 * makes either a grid of up to nine slices, cut off where a straight fill ends, or a fan of wedges
 * for a radial fill. Both paths work in fractions of the rectangle, so positions and texture
 * coordinates stay matched.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/RectMath.h"
#include "engine/canvas/drawing/GraphicMesh.h"

namespace Zelmor {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};

// The smaller scale decides. A 50 by 50 shape in a room of 200 by 100 has scales 4 and 2, so it
// becomes 100 by 100, grown by 50 each way from the centre.
Rect FittedInside(const Rect& room, Vector2 shape) {
    const Vector2 scale = room.Size() / shape;
    return Grown({room.Center(), room.Center()}, shape * std::min(scale.x, scale.y) / 2.0F);
}

/// The part that a straight fill shows, in fractions of the whole.
Rect FilledPart(const Image& image) {
    Rect part = kWhole;
    if (image.fillMethod == FillMethod::None) return part;
    const int axis = image.fillMethod == FillMethod::Horizontal ? 0 : 1;
    if (image.fillReversed) {
        // A reversed fill of 0.25 shows 0.75 to 1.
        part.min[axis] = 1 - image.FillAmount();
    } else {
        part.max[axis] = image.FillAmount();
    }
    return part;
}

void AddSlices(GraphicMesh& mesh, const Image& image, const Rect& rect, const TextureRegion& region) {
    Vector2 border = image.sprite ? image.sprite->border * image.borderScale : Vector2();
    // How many times both borders fit along each axis; the lower limit avoids a division by zero.
    // Borders of 20 in a width of 30 give 0.75, so they shrink to 15 and the middle column
    // vanishes.
    const Vector2 room = rect.Size() / glm::max(2.0F * border, 1e-3F);
    border *= std::min({room.x, room.y, 1.0F});
    // Uses the unscaled border, because the texture is cut at the same pixels however large the
    // borders are drawn.
    const Vector2 uvBorder =
        image.sprite ? image.sprite->border / Vector2(image.sprite->PixelSize()) * region.uv.Size() : Vector2();

    const std::array cuts{rect.min, rect.min + border, rect.max - border, rect.max};
    const std::array uvCuts{region.uv.min, region.uv.min + uvBorder, region.uv.max - uvBorder, region.uv.max};
    const Rect part = FilledPart(image);
    const Rect filled{PointIn(rect, part.min), PointIn(rect, part.max)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect shown = Intersection(slice, filled);
            // Drops slices outside the fill and those of zero width or height, which also keeps
            // `uvAt` from dividing by zero. Without borders only the middle slice is left.
            if (!HasArea(shown)) continue;
            const Rect uv{{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}};
            // Measured against the whole slice, so a partial fill crops the texture instead of
            // squeezing it.
            const auto uvAt = [&](Vector2 point) { return PointIn(uv, (point - slice.min) / slice.Size()); };
            mesh.AddRect(shown, {uvAt(shown.min), uvAt(shown.max)}, image.color, &region.texture);
        }
    }
}

/// One wedge for each eighth of a turn, so that each ends on one side of the rectangle.
void AddWedges(GraphicMesh& mesh, const Image& image, const Rect& rect, const TextureRegion& region) {
    constexpr float kWedge = 1.0F / 8;
    const auto cornerAt = [&](Vector2 fraction) {
        return GraphicMesh::Corner{PointIn(rect, fraction), PointIn(region.uv, fraction), image.color};
    };
    // Dividing by the larger component pushes the direction out to the edge of the square. Zero
    // turns gives the middle of the top, and an eighth gives the top right corner, or the top left
    // when reversed.
    const auto rimAt = [&](float turns) {
        const float angle = (image.fillReversed ? -2 : 2) * kPi * turns;
        const Vector2 direction(std::sin(angle), std::cos(angle));
        return cornerAt(0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const GraphicMesh::Corner center = cornerAt(kWhole.Center());
    // An amount of 0.3 is 2.4 wedges, so three are made and the last runs from 0.25 to 0.3. Zero
    // makes none.
    for (int wedge = 0; wedge < CeilToInt(image.FillAmount() / kWedge); ++wedge) {
        const float from = static_cast<float>(wedge) * kWedge;
        const float to = std::min(from + kWedge, image.FillAmount());
        // The centre appears twice, which folds the quad into a triangle.
        mesh.quads.push_back({{center, rimAt(from), rimAt(to), center}, &region.texture});
    }
}

}  // namespace

void Image::Build(GraphicMesh& mesh) const {
    // Static because the quads keep a pointer to its texture after this returns.
    static const TextureRegion kPlain;
    Rect rect = Rectangle().LocalRect();
    if (!HasArea(rect)) return;
    if (sprite && preserveAspect) rect = FittedInside(rect, sprite->PixelSize());
    const TextureRegion& region = sprite ? sprite->Region() : kPlain;
    if (fillMethod == FillMethod::Radial) {
        AddWedges(mesh, *this, rect, region);
    } else {
        AddSlices(mesh, *this, rect, region);
    }
}

}  // namespace Zelmor
