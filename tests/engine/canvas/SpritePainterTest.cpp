/*
 * Compares the painter, which may skip pixels that a layer cannot reach, with a plain reference
 * that evaluates every layer everywhere.
 */
#include <gtest/gtest.h>

#include "engine/canvas/sprites/SpritePainter.h"

namespace Zelmor {
namespace {

using namespace Shapes2D;

/// Every layer at every pixel, with no shortcut.
Bitmap PaintEveryPixel(Size size, const std::vector<PaintLayer>& layers) {
    return Bitmap::Paint(size, [&](Vector2 fraction) {
        const Vector2 point = (fraction - 0.5F) * Vector2(size);
        Color color = layers.front().color.WithAlpha(0);
        for (const PaintLayer& layer : layers) {
            // Shapes give a distance that is negative inside. With a softness of 1, cover is 0.5
            // on the outline, full from 0.75 inside and none from 0.75 outside.
            const float cover = glm::smoothstep(-0.75F, 0.75F, -layer.shape(point) / layer.softness);
            const Color top = layer.color.WithAlpha(layer.color.a * cover);
            const float alpha = top.a + color.a * (1 - top.a);
            // Blends the layer over what lies below; the check avoids dividing by an alpha of 0.
            color = alpha > 0 ? Lerp(color, top, top.a / alpha).WithAlpha(alpha) : color;
        }
        return color;
    });
}

TEST(SpritePainter, SkipsOnlyPixelsThatALayerCannotReach) {
    const std::vector<PaintLayer> layers{
        {Circle(15), Color::Hex(0x3366CC)},
        {Box({6, 4}, 1, {-12, 9}), kWhite.WithAlpha(0.5F)},
        {Edge(Circle(9, {3, -2}), 3), Color::Hex(0xFFAA00), 6},
        {Stroke({{-18, -14}, {0, 0}, {18, -3}}, 2), Color::Hex(0x112233), 0.4F},
        {Turned(Without(Box({30, 8}), Circle(3)), 30), kBlack.WithAlpha(0.3F), 0},
    };
    for (const Size& size : {Size(37, 29), Size(8, 8), Size(3, 50)}) {
        const Bitmap tiled = SpritePainter::PaintLayers(size, layers);
        const Bitmap reference = PaintEveryPixel(size, layers);
        // Equality is exact, so even a rounding difference in a painted pixel fails.
        EXPECT_TRUE(std::ranges::equal(tiled.Pixels(), reference.Pixels())) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace Zelmor
