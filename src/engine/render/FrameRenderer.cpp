/*
 * Draws the world into the default framebuffer or into a bitmap, both through the one
 * `PicturePainter` held in `Painter`. A capture prepares its own offscreen buffer, draws into it
 * and reads the pixels back before that buffer leaves scope.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/PicturePainter.h"
#include "engine/render/gl/Quality.h"

namespace Zelmor {

struct FrameRenderer::Painter {
    Quality quality = Quality::OfCurrentDevice();
    // Must stay below `quality`: members are initialised in the order of declaration, and this one
    // reads the shadow map size.
    PicturePainter pictures{quality.shadowMapSize};
};

FrameRenderer& FrameRenderer::Demand() {
    if (!Exists() && *makeOnDemand) (*makeOnDemand)();
    return Get();
}

FrameRenderer::FrameRenderer() : painter(std::make_unique<Painter>()) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::SetSmoothEdges(bool smooth) {
    painter->quality.hasSmoothEdges = smooth;
}

void FrameRenderer::Draw(Size corner) {
    const Surface screen{0, corner, Screen::PixelSize()};
    painter->pictures.WarmUpOneLook(screen);
    screen.Bind();
    // `glClear` is not confined to the viewport, so the bars around the screen turn black too.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    painter->pictures.DrawScreen(screen, painter->quality.hasSmoothEdges);
}

void FrameRenderer::Finish() {
    glFinish();
}

DrawStats FrameRenderer::Stats() const {
    return painter->pictures.Stats();
}

Bitmap FrameRenderer::CaptureScreen() {
    OffscreenBuffer buffer;
    const Surface screen = buffer.Prepare(Screen::PixelSize());
    screen.Clear(kBlack);
    painter->pictures.DrawScreen(screen, /*smooth=*/true);
    Bitmap picture = screen.Read();
    // Blending can leave any alpha in the buffer; the finished screen is made opaque, while
    // `Capture` keeps its alpha.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

Bitmap FrameRenderer::Capture(const Camera& camera, Size size) {
    OffscreenBuffer buffer;
    const Surface surface = buffer.Prepare(size);
    painter->pictures.DrawCameraAlone(camera, surface);
    return surface.Read();
}

}  // namespace Zelmor
