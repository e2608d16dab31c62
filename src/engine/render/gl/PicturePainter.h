#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/ViewPainter.h"

namespace Zelmor {

/// Makes whole pictures: the render textures that they show, each camera with its shadows, then the overlays.
class PicturePainter {
public:
    explicit PicturePainter(int shadowMapSize);

    /// Scribbles on the screen, until every look has been tried there, and those of meshes once more as portraits are
    /// painted: multisampled, and copied into a texture.
    void WarmUpOneLook(const Surface& screen);
    /// The screen must have been cleared.
    void DrawScreen(const Surface& screen, bool smooth);
    void DrawCameraAlone(const Camera& camera, const Surface& surface);
    DrawStats Stats() const { return views.stats; }

private:
    void BeginPicture(bool smooth);
    void WarmUpOnePaintedLook();
    void PaintIfStale(const TexturePtr& texture, bool smooth);
    /// Copies what the texture easel holds, of this size, into the texture.
    void Deliver(const Textures::Copy& copy, Size size);
    void DrawPortrait(const RenderTexture& portrait, const Surface& surface);
    void DrawOnScreen(const Camera& camera, const Surface& surface, bool smooth);
    /// Starts from the camera's backdrop, over whatever colour the surface has.
    void DrawCamera(const Camera& camera, const Surface& surface);
    void DrawWorld(const Camera& camera, RenderView view, const Surface& surface);
    void QueueSeenBy(const Camera& camera, const RenderView& view);
    void DrawOverlays(const Surface& screen);

    ViewPainter views;
    ShadowMap shadowMap;
    Easel screenEasel;
    Easel textureEasel;
    GlFramebuffer textureFramebuffer;

    int warmLooks = 0;
    int warmPaintedLooks = 0;  // -1 once all are done
    std::int64_t pictureNumber = 0;
    RenderQueue queue;
    std::vector<DrawLayer> layers;
    std::vector<Ref<Camera>> cameras;
};

}  // namespace Zelmor
