/*
 * Measures how different two sRGB colours look as the straight-line distance between them in
 * L*a*b*. `ToLab` makes each channel linear light, mixes the three into ratios to white, and
 * compresses those before taking differences.
 */
#include "engine/core/Color.h"

#include <cmath>

namespace Zelmor {
namespace {

struct Lab {
    float lightness, a, b;
};

float Linear(float channel) {
    return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
}

float Compressed(float ratio) {
    constexpr float kEpsilon = 216.0F / 24389;
    constexpr float kKappa = 24389.0F / 27;
    // Ratios near 0 take a straight line in place of the steep cube root. Black gives 16 / 116
    // three times, which `ToLab` turns into a lightness of 0.
    return ratio > kEpsilon ? std::cbrt(ratio) : (kKappa * ratio + 16) / 116;
}

/// In the CIE L*a*b* space, under daylight.
Lab ToLab(Color color) {
    const float r = Linear(color.r);
    const float g = Linear(color.g);
    const float b = Linear(color.b);
    const float x = Compressed((0.4124F * r + 0.3576F * g + 0.1805F * b) / 0.95047F);
    const float y = Compressed(0.2126F * r + 0.7152F * g + 0.0722F * b);
    const float z = Compressed((0.0193F * r + 0.1192F * g + 0.9505F * b) / 1.08883F);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

}  // namespace

float PerceivedDifference(Color first, Color second) {
    const Lab one = ToLab(first);
    const Lab two = ToLab(second);
    return std::hypot(one.lightness - two.lightness, one.a - two.a, one.b - two.b);
}

}  // namespace Zelmor
