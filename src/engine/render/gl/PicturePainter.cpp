/*
 * Builds one picture in a fixed order: collect the layers, paint the render textures they show,
 * draw the cameras, then lay the overlays on top. Each view passes through the one shared queue,
 * which is begun anew for it and emptied into a surface by the view painter. A view that needs
 * smooth edges or another resolution goes to an easel first and is copied from there. The layers
 * gathered by BeginPicture stay in a member until the next picture, so it has to run before a
 * camera or the overlays are drawn.
 */
#include "engine/render/gl/PicturePainter.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/WarmUp.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

constexpr float kLeastResolutionScale = 0.1F;
constexpr float kPortraitDepth = 50;

// The first camera in the world's list wins if several share a target; an empty result marks the
// texture as a portrait.
Ref<Camera> CameraThatFills(const Texture& texture) {
    for (const Ref<Camera>& camera : RenderWorld::Get().cameras) {
        if (camera->target.get() == &texture) return camera;
    }
    return {};
}

// Overlay layers fit neither case, so no camera draws them; DrawOverlays does.
bool Shows(const Camera& camera, const DrawLayer& layer) {
    if (layer.space == DrawLayer::Space::World) return camera.cullingMask.Contains(layer.layer);
    return layer.space == DrawLayer::Space::Camera && layer.camera == &camera;
}

}  // namespace

PicturePainter::PicturePainter(int shadowMapSize) : shadowMap(shadowMapSize) {}

// One look per call spreads the cost over many pictures. With 6 flat and 9 mesh looks, calls 1 to
// 15 draw on the screen, 16 to 24 on the easel, and the 25th sets warmPaintedLooks to -1, after
// which nothing more is drawn.
void PicturePainter::WarmUpOneLook(const Surface& screen) {
    if (WarmUp(warmLooks, views, screen, shadowMap.Target())) {
        ++warmLooks;
    } else if (warmPaintedLooks >= 0) {
        WarmUpOnePaintedLook();
    }
}

void PicturePainter::WarmUpOnePaintedLook() {
    static constexpr Size kCorner{4, 4};
    const Surface easel = textureEasel.Prepare(kCorner, /*smooth=*/true);
    if (!WarmUpMeshes(warmPaintedLooks, views, easel, shadowMap.Target())) {
        warmPaintedLooks = -1;
        return;
    }
    ++warmPaintedLooks;
    const TexturePtr sample = Texture::Create(kCorner, Texture::Format::Rgba);
    // Bind gives the sample its storage, which must exist before Deliver attaches it to the
    // framebuffer.
    Deliver(views.textures.Bind(sample), kCorner);
}

// One framebuffer serves all textures, so the target is attached anew each time. It must be bound
// first, because attaching acts on the bound framebuffer.
void PicturePainter::Deliver(const Textures::Copy& copy, Size size) {
    const Surface destination{textureFramebuffer.Name(), {0, 0}, size};
    destination.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture.Name(), 0);
    textureEasel.Deliver(destination);
}

void PicturePainter::DrawScreen(const Surface& screen, bool smooth) {
    BeginPicture(smooth);
    cameras = RenderWorld::Get().cameras;
    // Later cameras draw over earlier ones. The serial number settles equal orders, so that
    // overlapping cameras do not swap places between pictures.
    std::ranges::sort(cameras, {},
                      [](const Ref<Camera>& camera) { return std::pair(camera->order, camera->Serial()); });
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target) DrawOnScreen(*camera, screen.Part(camera->viewport), smooth);
    }
    DrawOverlays(screen);
}

void PicturePainter::DrawCameraAlone(const Camera& camera, const Surface& surface) {
    BeginPicture(/*smooth=*/true);
    const Surface easel = screenEasel.Prepare(surface.size, /*smooth=*/true);
    // A camera without a backdrop leaves colour alone, so the easel's last picture would show
    // through without this.
    easel.Clear(kClear);
    DrawCamera(camera, easel);
    screenEasel.Deliver(surface);
}

void PicturePainter::BeginPicture(bool smooth) {
    ++pictureNumber;
    layers.clear();
    if (const auto& collect = RenderWorld::Get().collectLayers) collect(layers);
    // This resets the statistics, so it comes before the painting below, whose draws then count
    // towards this picture.
    views.BeginPicture();
    for (const DrawLayer& layer : layers) {
        for (const DrawList::Run& run : layer.list->Runs()) PaintIfStale(run.style.texture, smooth);
    }
}

void PicturePainter::PaintIfStale(const TexturePtr& texture, bool smooth) {
    const auto* painted = dynamic_cast<const RenderTexture*>(texture.get());
    if (!painted) return;
    Textures::Copy& copy = views.textures.Bind(texture);
    const Ref<Camera> camera = CameraThatFills(*texture);
    // The number is stamped at once, so a texture used by several runs is painted only for the
    // first. A camera's texture is painted again in each picture that shows it: in picture 7 the
    // first run finds 6 and paints, the second finds 7 and returns. A portrait is painted once, as
    // any number above 0 stops it; pictures count from 1, so 0 means never.
    const std::int64_t lastPainted = std::exchange(copy.paintedFor, pictureNumber);
    if (camera ? lastPainted == pictureNumber : lastPainted > 0) return;

    // Portraits are kept after one painting, so they get smooth edges whatever this picture asks
    // for.
    const Surface easel = textureEasel.Prepare(texture->PixelSize(), smooth || !camera);
    easel.Clear(kClear);
    if (camera) {
        DrawCamera(*camera, easel);
    } else {
        DrawPortrait(*painted, easel);
    }
    Deliver(copy, easel.size);
}

void PicturePainter::DrawPortrait(const RenderTexture& portrait, const Surface& surface) {
    const float aspect = AspectOf(surface.size);
    // The pieces come with their own transforms to the view, so the projection holds no camera
    // matrix. Height spans -1 to 1 and width follows the aspect; depth reaches 50 to either side
    // of the origin.
    const RenderView view{.position = -kForward * kPortraitDepth,
                          .viewProjection = glm::ortho(-aspect, aspect, -1.0F, 1.0F, -kPortraitDepth, kPortraitDepth)};
    queue.Begin(view);
    for (const RenderTexture::Piece& piece : portrait.Pieces()) queue.AddMesh(piece.mesh, piece.material, piece.toView);
    views.Draw(queue, {view, Lighting::OfStudio(view.rotation)}, surface);
}

void PicturePainter::DrawOnScreen(const Camera& camera, const Surface& surface, bool smooth) {
    const float scale = camera.backdrop == Backdrop::Sky ? RenderSettings::Get().resolutionScale : 1;
    // Delivering replaces every pixel of the destination, so a camera without a backdrop must draw
    // directly, or it would wipe out the cameras beneath it.
    if (camera.backdrop == Backdrop::None || (!smooth && scale >= 1)) return DrawCamera(camera, surface);
    // At a scale of 0.5, 1280x720 becomes 640x360. Rounding up keeps each side at 1 pixel or more.
    const Size size = glm::ceil(Vector2(surface.size) * Clamp(scale, kLeastResolutionScale, 1));
    DrawCamera(camera, screenEasel.Prepare(size, smooth));
    screenEasel.Deliver(surface);
}

void PicturePainter::DrawCamera(const Camera& camera, const Surface& surface) {
    const RenderView view{camera.Owner().Position(), camera.Owner().Rotation(),
                          camera.ProjectionMatrix(AspectOf(surface.size)) * camera.ViewMatrix(), camera.cullingMask};
    if (camera.backdrop == Backdrop::Sky) return DrawWorld(camera, view, surface);
    // The queue is filled before clearing, since NeedsDepth depends on what is in it.
    QueueSeenBy(camera, view);
    if (camera.backdrop == Backdrop::Color) {
        surface.Clear(camera.backgroundColor);
    } else if (queue.NeedsDepth()) {
        surface.ClearDepth();
    }
    views.Draw(queue, {view, Lighting::OfStudio(view.rotation)}, surface);
}

// The view is taken by value because fog and shadows alter it before the visible objects are
// queued.
void PicturePainter::DrawWorld(const Camera& camera, RenderView view, const Surface& surface) {
    const RenderSettings& settings = RenderSettings::Get();
    const Lighting lighting = Lighting::OfWorld();
    ViewUniforms uniforms(view, lighting);
    uniforms.SetAtmosphere(settings, camera.ProjectionMatrix(AspectOf(surface.size)), view.rotation);
    if (settings.hasFog) view.fogEnd = settings.fogEnd;

    if (lighting.shadowStrength > 0 && settings.shadowDistance > 0) {
        const Surface map = shadowMap.Target();
        const RenderView sunView = lighting.ShadowView(view, settings.shadowDistance, map.size.x);
        // The sun's view borrows the same queue, so the casters must be drawn before QueueSeenBy
        // begins it again.
        queue.Begin(sunView);
        queue.AddShadowCasters();
        views.DrawCasters(queue, map);
        uniforms.SetShadows(sunView, settings.shadowDistance, map.size.x);
        view.shadowed = Frustum(sunView.viewProjection);
    }

    // Without a sky in the settings this material still gets the background drawn; SetAtmosphere
    // has then set both sky colours to the fog colour.
    static const Material kPlainSky;
    QueueSeenBy(camera, view);
    surface.Clear(kBlack);
    views.Draw(queue, uniforms, surface, settings.sky ? settings.sky.get() : &kPlainSky);
}

void PicturePainter::QueueSeenBy(const Camera& camera, const RenderView& view) {
    queue.Begin(view);
    queue.AddVisibleRenderers();
    for (const DrawLayer& layer : layers) {
        if (Shows(camera, layer)) queue.AddLayer(layer);
    }
}

void PicturePainter::DrawOverlays(const Surface& screen) {
    const Vector2 size = screen.size;
    // One unit is one pixel, with the origin in the lower left corner.
    const RenderView view{.viewProjection = glm::ortho(0.0F, size.x, 0.0F, size.y)};
    queue.Begin(view);
    for (const DrawLayer& layer : layers) {
        if (layer.space == DrawLayer::Space::Overlay) queue.AddLayer(layer);
    }
    views.Draw(queue, {view, {}}, screen);
}

}  // namespace Zelmor
