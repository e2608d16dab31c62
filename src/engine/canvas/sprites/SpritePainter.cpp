/*
 * Turns layers of shapes, or a colour function, into lazily painted sprites. For layers,
 * `LayerPainter` splits the picture into quarters, asks each shape how far its edge is from a
 * region's middle, and stops splitting when no edge can cross the region. Pixels there need no
 * shape calls, which makes large plain areas cheap. The ready-made sprites combine shapes from
 * `Shapes2D`, and the sliced ones also set a border.
 */
#include "engine/canvas/sprites/SpritePainter.h"

#include "engine/render/Bitmap.h"

namespace Zelmor::SpritePainter {
namespace {

/// The pixels between the borders of a sliced sprite; enough for its first mipmaps to keep the corners apart.
constexpr int kStretchedPixels = 8;
constexpr int kHalfStretched = kStretchedPixels / 2;

Color Over(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    // Colours aren't premultiplied, so the top one weighs by its share of the joint alpha: 0.5
    // over 0.5 gives alpha 0.75 and a weight of 2/3. Zero alpha keeps the colour below and avoids
    // dividing by zero.
    return alpha > 0 ? Lerp(below, top, top.a / alpha).WithAlpha(alpha) : below;
}

/// The radius of the largest disc whose smooth edge fits.
float RadiusIn(int diameter) {
    return static_cast<float>(diameter) / 2 - 1;
}

int SlicedSize(int border) {
    // A border of 10 gives 28 pixels.
    return 2 * border + kStretchedPixels;
}

SpritePtr Sliced(int border, PaintLayer layer) {
    SpritePtr sprite = Paint(Size(SlicedSize(border)), {std::move(layer)});
    // The slices take in most of the stretched pixels as well: with a border of 10 they are 13
    // wide, which leaves 2 of the 28 pixels to stretch.
    sprite->border = Vector2(static_cast<float>(border + kHalfStretched - 1));
    return sprite;
}

Shape2D FillingBox(int cornerRadius) {
    // The box is 2 pixels smaller than the sprite, one on each side, to leave room for the smooth
    // edge.
    return Shapes2D::Box(Vector2(2 * RadiusIn(SlicedSize(cornerRadius))), static_cast<float>(cornerRadius + 2));
}

Shape2D InnerBand(Shape2D shape, float thickness) {
    // A band lies half on each side of its edge, so the shape first shrinks by half the thickness.
    // A thickness of 4 then covers distances -4 to 0 of the original shape.
    return Shapes2D::Edge(Shapes2D::Grown(std::move(shape), -thickness / 2), thickness);
}

float FadeOutward(Vector2 point, int diameter) {
    return 1 - glm::smoothstep(0.0F, RadiusIn(diameter), glm::length(point));
}

/// Where a layer's edge is, within a region of pixels.
enum class Reach { Outside, Inside, Across };

/// A layer's cover, 0 to 1, of a point.
float Cover(const PaintLayer& layer, Vector2 point) {
    // The edge itself gets 0.5, and the fade reaches 0.75 times the softness to either side.
    return glm::smoothstep(-0.75F, 0.75F, -layer.shape(point) / layer.softness);
}

/// A shape's distance changes no faster than the point moves, so one look at the region's middle tells whether its
/// edge can come near any pixel of the region.
Reach ReachOver(const PaintLayer& layer, Vector2 middle, float radius) {
    constexpr float kSlack = 0.01F;  // for rounding in the shape
    // Without a positive softness the bound below means nothing, so each pixel is asked.
    if (!(layer.softness > 0)) return Reach::Across;
    const float distance = layer.shape(middle);
    // The region's radius plus the reach of the fade: for radius 5 and softness 1, a middle more
    // than 5.76 from the edge settles the whole region.
    const float sure = radius + 0.75F * layer.softness + kSlack;
    if (distance > sure) return Reach::Outside;
    return distance < -sure ? Reach::Inside : Reach::Across;
}

/// Paints a region after it has looked which layers reach into it, and halves the region while some edges cross it.
class LayerPainter {
public:
    LayerPainter(Size size, const std::vector<PaintLayer>& layers) : size(size), layers(layers), bitmap(size) {}

    // Callable on a temporary, because it moves the bitmap out and leaves the painter spent.
    Bitmap Paint() && {
        PaintRegion({0, 0}, size, std::vector(layers.size(), Reach::Across));
        return std::move(bitmap);
    }

private:
    static constexpr int kSmallestRegion = 4;

    /// As `Bitmap::Paint` puts it, from the sprite's middle.
    Vector2 PointOf(Size pixel) const { return ((Vector2(pixel) + 0.5F) / Vector2(size) - 0.5F) * Vector2(size); }

    void PaintRegion(Size from, Size to, std::vector<Reach> reaches) {
        const Vector2 first = PointOf(from);
        // `to` is exclusive, so the last pixel's centre is one back.
        const Vector2 last = PointOf(to - 1);
        for (std::size_t index = 0; index < layers.size(); ++index) {
            // An answer of outside or inside holds for every part of the region, so the quarters
            // inherit it and ask again just for the layers still across.
            if (reaches[index] == Reach::Across)
                reaches[index] = ReachOver(layers[index], (first + last) / 2.0F, glm::distance(first, last) / 2);
        }
        // Rounds up, so 7 pixels split into 4 and 3, while 6 have a half of 3 and are painted at
        // once.
        const Size half = (to - from + 1) / 2;
        if (std::ranges::find(reaches, Reach::Across) == reaches.end() || std::max(half.x, half.y) < kSmallestRegion) {
            for (int y = from.y; y < to.y; ++y) {
                for (int x = from.x; x < to.x; ++x) bitmap.Set(x, y, ColorAt(PointOf({x, y}), reaches));
            }
            return;
        }
        const Size middle = from + half;
        for (const auto& [low, high] :
             {std::pair(from, middle), std::pair(Size(middle.x, from.y), Size(to.x, middle.y)),
              std::pair(Size(from.x, middle.y), Size(middle.x, to.y)), std::pair(middle, to)}) {
            // In a region one pixel wide the middle equals the end, which leaves some quarters
            // empty.
            if (glm::all(glm::lessThan(low, high))) PaintRegion(low, high, reaches);
        }
    }

    Color ColorAt(Vector2 point, const std::vector<Reach>& reaches) const {
        // Starts from the first layer's colour with no alpha, so that filtering near a soft edge
        // doesn't mix in a foreign colour from clear pixels.
        Color color = layers.empty() ? kClear : layers.front().color.WithAlpha(0);
        for (std::size_t index = 0; index < layers.size(); ++index) {
            if (reaches[index] == Reach::Outside) continue;
            const PaintLayer& layer = layers[index];
            const float cover = reaches[index] == Reach::Inside ? 1 : Cover(layer, point);
            color = Over(layer.color.WithAlpha(layer.color.a * cover), color);
        }
        return color;
    }

    Size size;
    // A reference, so the layers must outlive the painter.
    const std::vector<PaintLayer>& layers;
    Bitmap bitmap;
};

}  // namespace

Bitmap PaintLayers(Size size, const std::vector<PaintLayer>& layers) {
    return LayerPainter(size, layers).Paint();
}

SpritePtr Paint(Size size, std::vector<PaintLayer> layers) {
    return Sprite::Lazy(size, [size, layers = std::move(layers)] { return PaintLayers(size, layers); });
}

SpritePtr PaintPixels(Size size, std::function<Color(Vector2 point)> colorAt) {
    return Sprite::Lazy(size, [size, colorAt = std::move(colorAt)] {
        // Turns fractions of the picture into pixels from its centre, as the layers' shapes use.
        return Bitmap::Paint(size, [&](Vector2 fraction) { return colorAt((fraction - 0.5F) * Vector2(size)); });
    });
}

SpritePtr RoundedRectangle(int cornerRadius) {
    return Sliced(cornerRadius, {FillingBox(cornerRadius)});
}

SpritePtr RoundedFrame(int cornerRadius, float thickness) {
    return Sliced(cornerRadius, {InnerBand(FillingBox(cornerRadius), thickness)});
}

SpritePtr SoftRectangle(int fadeWidth) {
    const auto width = static_cast<float>(fadeWidth);
    // The fade spans 1.5 times the softness. For a width of 12 the box shrinks by 6 and the
    // softness is 8, so the fade runs from the box's edge, fully clear, to 12 pixels inside.
    return Sliced(fadeWidth, {Shapes2D::Grown(FillingBox(fadeWidth), -width / 2), kWhite, width / 1.5F});
}

SpritePtr Circle(int diameter) {
    return Paint(Size(diameter), {{Shapes2D::Circle(RadiusIn(diameter))}});
}

SpritePtr Ring(int diameter, float thickness) {
    return Paint(Size(diameter), {{InnerBand(Shapes2D::Circle(RadiusIn(diameter)), thickness)}});
}

SpritePtr Star(int diameter, int points) {
    const float radius = RadiusIn(diameter);
    return Paint(Size(diameter),
                 {{Shapes2D::Grown(Shapes2D::Star(points, 0.88F * radius, 0.44F * radius), 0.12F * radius)}});
}

SpritePtr Glow(int diameter) {
    return PaintPixels(Size(diameter),
                       [diameter](Vector2 point) { return kWhite.WithAlpha(FadeOutward(point, diameter)); });
}

SpritePtr Rays(int diameter, int count) {
    return PaintPixels(Size(diameter), [diameter, count](Vector2 point) {
        const auto beams = static_cast<float>(count);
        // The cosine is positive in a beam and negative in a gap, the first beam pointing straight
        // up. Scaling by length over beams makes it change by about 1 per pixel across a beam's
        // edge, so edges stay equally sharp at any distance from the centre.
        const float pixelsInside = std::cos(std::atan2(point.x, point.y) * beams) * glm::length(point) / beams;
        return kWhite.WithAlpha(glm::smoothstep(-1.0F, 1.0F, pixelsInside) * FadeOutward(point, diameter));
    });
}

}  // namespace Zelmor::SpritePainter
