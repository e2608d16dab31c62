/*
 * Works out the sun and ambient light for a view, and the orthographic view from which the sun's
 * shadow map is drawn. `OfWorld` starts from a default sun and the render settings, then lets the
 * last light in the world's list override the sun.
 */
#include "engine/render/Lighting.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

constexpr float kSunShare = 0.37F;  // of the light on a surface that faces it; the rest is ambient
constexpr float kCasterReach = 40;  // how far towards the sun from the ball things still cast into it

}  // namespace

Lighting Lighting::OfWorld() {
    const RenderSettings& settings = RenderSettings::Get();
    Lighting lighting{Euler(48, -35, 0) * -kForward, Light::kWarmWhite * kSunShare, settings.ambientSky,
                      settings.ambientGround, settings.hasShadows ? 1.0F : 0.0F};
    if (const auto& lights = RenderWorld::Get().lights; !lights.empty()) {
        const Light& sun = *lights.back();
        lighting.toSun = -sun.Owner().Forward();
        lighting.sunColor = sun.color * (sun.intensity * kSunShare);
        // Multiplied, so that shadows switched off in the settings stay at 0 whatever the light
        // asks for.
        lighting.shadowStrength *= sun.shadowStrength;
    }
    return lighting;
}

Lighting Lighting::OfStudio(Quaternion viewRotation) {
    return {viewRotation * Euler(35, 30, 0) * -kForward, Color::Hex(0x605A4E), Color::Hex(0xB4B8C4),
            Color::Hex(0x8A8798)};
}

RenderView Lighting::ShadowView(const RenderView& viewer, float distance, int mapSize) const {
    const float radius = distance / 2;
    const float texel = distance / static_cast<float>(mapSize);
    const Quaternion rotation = LookRotation(-toSun);
    const Quaternion intoSun = glm::conjugate(rotation);
    // Rounded in the sun's own axes, where texels lie. With a distance of 64 and a map of 1024 a
    // texel is 0.0625, so a centre at 10.04 snaps to 161 texels, 10.0625.
    const Vector3 center = glm::round(intoSun * (viewer.position + viewer.Forward() * radius) / texel) * texel;
    const Matrix4 projection = glm::ortho(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                          center.z - radius - kCasterReach, center.z + distance);
    // The snapped centre is turned back into world space for the position; the projection already
    // contains it.
    return {rotation * center, rotation, projection * glm::mat4_cast(intoSun), viewer.layers};
}

}  // namespace Zelmor
