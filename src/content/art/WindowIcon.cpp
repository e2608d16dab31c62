/*
 * Paints the icon pixel by pixel from distances to rounded boxes. `IconAt` lays three layers over
 * each other: the sky tile, the ladder's ink outline and its wood. Lengths are fractions of the
 * icon's side, measured from its middle.
 */
#include "content/art/WindowIcon.h"

#include <array>

#include "content/kit/Theme.h"

namespace Zelmor {
namespace {

constexpr int kSide = 128;  // pixels
constexpr float kPixel = 1.0F / kSide;
constexpr float kOutline = 0.035F;
constexpr float kTilt = 0.6F;  // radians
const Color kSkyLow = Color::Hex(0x2F8CF0);
const Color kSkyHigh = Color::Hex(0x8ED4FF);
const Color kWoodLight = Color::Hex(0xFFD79A);
const Color kWoodDark = Color::Hex(0xE07B2E);

struct Box {
    Vector2 centre;
    Vector2 halfSize;
    float radius;
};

// Two rails, then four rungs, all upright. The rungs end at 0.15, just inside the rails' outer
// edges at 0.155.
constexpr std::array kLadder{Box{{-0.12F, 0}, {0.035F, 0.42F}, 0.03F}, Box{{0.12F, 0}, {0.035F, 0.42F}, 0.03F},
                             Box{{0, -0.27F}, {0.15F, 0.028F}, 0.02F}, Box{{0, -0.09F}, {0.15F, 0.028F}, 0.02F},
                             Box{{0, 0.09F}, {0.15F, 0.028F}, 0.02F},  Box{{0, 0.27F}, {0.15F, 0.028F}, 0.02F}};

/// Negative inside.
float DistanceTo(const Box& box, Vector2 point) {
    // Measures to a box shrunk by the radius, then takes the radius off again, which rounds the
    // corners. In the middle of a rail this gives -0.005 - 0.03 = -0.035, its half width.
    const Vector2 outside = glm::abs(point - box.centre) - box.halfSize + box.radius;
    return glm::length(glm::max(outside, 0.0F)) + std::min(std::max(outside.x, outside.y), 0.0F) - box.radius;
}

float DistanceToLadder(Vector2 point) {
    // Turns the point rather than the boxes, so the ladder appears turned the opposite way, with
    // its top towards positive x.
    const Vector2 upright{point.x * std::cos(kTilt) - point.y * std::sin(kTilt),
                          point.x * std::sin(kTilt) + point.y * std::cos(kTilt)};
    float nearest = 1;
    for (const Box& box : kLadder) nearest = std::min(nearest, DistanceTo(box, upright));
    return nearest;
}

/// How much of a pixel lies inside, from its distance to an edge.
float Coverage(float distance) {
    // An edge through the pixel's middle gives 0.5; half a pixel further in gives 1, and half a
    // pixel further out gives 0.
    return std::clamp(0.5F - distance / kPixel, 0.0F, 1.0F);
}

Color Over(Color below, Color above, float amount) {
    return {glm::mix(below.r, above.r, amount), glm::mix(below.g, above.g, amount), glm::mix(below.b, above.b, amount),
            below.a + (1 - below.a) * amount};
}

Color Mix(Color from, Color to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), 1};
}

Color IconAt(Vector2 uv) {
    const Vector2 point = uv - 0.5F;
    const float tile = DistanceTo({{0, 0}, {0.47F, 0.47F}, 0.12F}, point);
    Color color = Mix(kSkyLow, kSkyHigh, uv.y).WithAlpha(Coverage(tile));
    const float ladder = DistanceToLadder(point);
    // Taking `kOutline` off the distance grows the ladder by about 4.5 pixels all round. The
    // factor `color.a` keeps both ladder layers from showing outside the tile, where it is 0.
    color = Over(color, Theme::kInk, Coverage(ladder - kOutline) * color.a);
    return Over(color, Mix(kWoodDark, kWoodLight, uv.y), Coverage(ladder) * color.a);
}

}  // namespace

Bitmap WindowIcon() {
    return Bitmap::Paint({kSide, kSide}, IconAt);
}

}  // namespace Zelmor
