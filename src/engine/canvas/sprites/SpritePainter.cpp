#include "engine/canvas/sprites/SpritePainter.h"

#include "engine/render/Bitmap.h"

namespace Zelmor::SpritePainter {
namespace {

/// The pixels between the borders of a sliced sprite; enough for its first mipmaps to keep the corners apart.
constexpr int kStretchedPixels = 8;
constexpr int kHalfStretched = kStretchedPixels / 2;

Color Over(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    return alpha > 0 ? Lerp(below, top, top.a / alpha).WithAlpha(alpha) : below;
}

/// The radius of the largest disc whose smooth edge fits.
float RadiusIn(int diameter) {
    return static_cast<float>(diameter) / 2 - 1;
}

int SlicedSize(int border) {
    return 2 * border + kStretchedPixels;
}

SpritePtr Sliced(int border, PaintLayer layer) {
    SpritePtr sprite = Paint(Size(SlicedSize(border)), {std::move(layer)});
    sprite->border = Vector2(static_cast<float>(border + kHalfStretched - 1));
    return sprite;
}

Shape2D FillingBox(int cornerRadius) {
    return Shapes2D::Box(Vector2(2 * RadiusIn(SlicedSize(cornerRadius))), static_cast<float>(cornerRadius + 2));
}

Shape2D InnerBand(Shape2D shape, float thickness) {
    return Shapes2D::Edge(Shapes2D::Grown(std::move(shape), -thickness / 2), thickness);
}

float FadeOutward(Vector2 point, int diameter) {
    return 1 - glm::smoothstep(0.0F, RadiusIn(diameter), glm::length(point));
}

}  // namespace

SpritePtr Paint(Size size, std::vector<PaintLayer> layers) {
    return PaintPixels(size, [layers = std::move(layers)](Vector2 point) {
        Color color = layers.empty() ? kClear : layers.front().color.WithAlpha(0);
        for (const PaintLayer& layer : layers) {
            const float cover = glm::smoothstep(-0.75F, 0.75F, -layer.shape(point) / layer.softness);
            color = Over(layer.color.WithAlpha(layer.color.a * cover), color);
        }
        return color;
    });
}

SpritePtr PaintPixels(Size size, std::function<Color(Vector2 point)> colorAt) {
    return Sprite::Lazy(size, [size, colorAt = std::move(colorAt)] {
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
        const float pixelsInside = std::cos(std::atan2(point.x, point.y) * beams) * glm::length(point) / beams;
        return kWhite.WithAlpha(glm::smoothstep(-1.0F, 1.0F, pixelsInside) * FadeOutward(point, diameter));
    });
}

}  // namespace Zelmor::SpritePainter
