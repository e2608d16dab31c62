/*
 * Trades a list of renderers for a canvas with a picture, and back again; the renderers and the
 * canvas are always switched in opposite directions.
 */
#include "ui/photo/CanvasPhotoPlayer.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/render/Renderer.h"

namespace Zelmor {

void CanvasPhotoPlayer::ChangePhotoAndHide3dRenderer(const std::shared_ptr<Texture>& texturePhoto) const {
    for (const auto& renderer : _renderersToHide) renderer->SetEnabled(false);
    canvas->SetActive(true);
    // Without a texture the sprite is cleared, but the canvas stays on and the renderers stay
    // hidden.
    imagePhoto->sprite = texturePhoto ? Sprite::FromTexture(texturePhoto) : nullptr;
}

void CanvasPhotoPlayer::HidePhoto() const {
    for (const auto& renderer : _renderersToHide) renderer->SetEnabled(true);
    canvas->SetActive(false);
}

void CanvasTakePhoto::Reset() {
    snapShotScale = 1;
    sliderScale->SetNormalizedValue(0.5F);
    useSnapShot = false;
}

}  // namespace Zelmor
