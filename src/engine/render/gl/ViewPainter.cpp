/*
 * Draws a sorted queue into a surface in as few calls as it can: the view's uniforms go into one
 * buffer shared by all programs, then runs of similar items are handed to the mesh or the flat
 * painter. The same machinery fills the shadow map, with depth alone. Blending and depth
 * comparison are set once at construction and relied on from then on.
 */
#include "engine/render/gl/ViewPainter.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace Zelmor {
namespace {

// Time is wrapped while still a double, since a float loses fractions of a second as it grows.
constexpr double kTimeWrap = 1000;

/// Takes from the front of `items` those that can share a draw call.
RenderQueue::Items TakeAlike(RenderQueue::Items& items) {
    // The items must not be empty. Each is compared with the front one: from A A B this returns
    // the two A and leaves B.
    std::size_t count = 1;
    while (count < items.size() && RenderQueue::LookAlike(*items.front(), *items[count])) ++count;
    return std::exchange(items, items.subspan(count)).first(count);
}

}  // namespace

// The fourth components left at 0 are filled later by SetAtmosphere and SetShadows; the sun's
// alpha carries the shadow strength.
ViewUniforms::ViewUniforms(const RenderView& view, const Lighting& lighting)
    : viewProjection(view.viewProjection),
      eye(view.position, 0),
      forward(view.Forward(), 0),
      toSun(lighting.toSun, 0),
      sunColor(lighting.sunColor.WithAlpha(lighting.shadowStrength)),
      ambientSky(lighting.ambientSky),
      ambientGround(lighting.ambientGround) {}

void ViewUniforms::SetAtmosphere(const RenderSettings& settings, const Matrix4& projection, Quaternion rotation) {
    // The last element is 0 in a perspective projection and 1 in an orthographic one. Inverting
    // the perspective scales gives the ray's sideways reach at depth 1.
    const bool isOrthographic = projection[3][3] != 0;
    const Vector2 spread = isOrthographic ? Vector2(0.5F) : 1.0F / Vector2(projection[0][0], projection[1][1]);
    screenToRay = Compose(kZero, rotation, {spread, 1});
    eye.w = static_cast<float>(std::fmod(Time::Now(), kTimeWrap));
    fogColor = settings.fogColor;
    skyBottom = settings.sky ? settings.sky->color : fogColor;
    skyTop = settings.sky ? settings.sky->secondColor : fogColor;
    // Makes distance * x + y run from 0 to 1 across the fog: from 20 to 120 it is 0.01 and -0.2,
    // so 70 gives 0.5. The lower bound prevents division by zero.
    if (settings.hasFog)
        fogRange = Vector4(1, -settings.fogStart, 0, 0) / std::max(settings.fogEnd - settings.fogStart, 0.01F);
}

void ViewUniforms::SetShadows(const RenderView& sunView, float distance, int mapSize) {
    // Moves clip coordinates from -1..1 to the 0..1 of texture and depth lookups.
    worldToShadow = Compose(Vector3(0.5F), kNoRotation, Vector3(0.5F)) * sunView.viewProjection;
    forward.w = 1 / static_cast<float>(mapSize);
    toSun.w = distance * forward.w;
}

ViewPainter::ViewPainter() {
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(2, 3);
    glDisable(GL_DITHER);
}

void ViewPainter::BeginPicture() {
    stats = {};
    textures.DropOrphans();
    meshes.DropOrphans();
}

void ViewPainter::Draw(RenderQueue& queue, const ViewUniforms& uniforms, const Surface& surface, const Material* sky) {
    SetView(uniforms, surface);
    for (RenderQueue::Items items = queue.Sorted(); !items.empty();) {
        const RenderQueue::Items alike = TakeAlike(items);
        // The sky goes in before the first blended batch, so that transparent things blend over
        // it. The exchange clears the pointer, so it is drawn once; with nothing blended, it
        // follows the loop.
        if (sky && alike.front()->isBlended) DrawSky(*std::exchange(sky, nullptr));
        if (alike.front()->mesh) {
            meshes.Draw(alike, /*asCasters=*/false);
        } else {
            flats.Draw(alike, uniforms.viewProjection, surface);
        }
    }
    if (sky) DrawSky(*sky);
}

void ViewPainter::DrawCasters(RenderQueue& queue, const Surface& shadowMap) {
    shadowMap.ClearDepth();
    SetView({queue.View(), {}}, shadowMap);
    // The offset pushes stored depths away from the sun, which keeps lit surfaces from shadowing
    // themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (RenderQueue::Items items = queue.Sorted(); !items.empty();) meshes.Draw(TakeAlike(items), /*asCasters=*/true);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ViewPainter::SetView(const ViewUniforms& uniforms, const Surface& surface) {
    surface.Bind();
    Fill(viewBuffer, GL_UNIFORM_BUFFER, std::span(&uniforms, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, viewBuffer.Name());
}

void ViewPainter::DrawSky(const Material& sky) {
    const Program& program = sky.texture ? paintedSky : plainSky;
    program.Use();
    // Degrees become turns: 90 is 0.25.
    program.Set(Uniform::Surface, {sky.rotation / 360, 0, 0, 0});
    if (sky.texture) textures.Bind(sky.texture);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices.Name());
    // No vertex data is bound, so the shader has to place the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.AddCall(1);
}

}  // namespace Zelmor
