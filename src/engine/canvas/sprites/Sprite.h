#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/scene/Asset.h"

namespace Zelmor {

class Bitmap;
class Sprite;
class Texture;

using SpritePtr = std::shared_ptr<Sprite>;

/// A part of a texture.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
};

/// A picture for images and for text. See SpritePainter.h and `EmojiSprite` for ways to make one.
class Sprite {
public:
    /// `paint` runs when the sprite is first drawn, and gives a bitmap of this size.
    static SpritePtr Lazy(Size size, std::function<Bitmap()> paint);
    /// Shows a whole texture, such as one that a camera draws into.
    static SpritePtr FromTexture(std::shared_ptr<Texture> texture);
    /// Paints the oldest large lazy sprite that is still to paint, if any, so that a picture that first shows large
    /// sprites made some time before finds them ready. Small ones are painted when first drawn.
    static void PaintOneWaiting();

    std::string name;
    /// The width of the left and right, and the height of the top and bottom slices that do not stretch, in pixels.
    Vector2 border;

    Size PixelSize() const { return size; }
    /// Paints it if that is still to do. Small sprites share a texture.
    const TextureRegion& Region();

private:
    Size size;
    std::function<Bitmap()> paint;
    TextureRegion region;
};

/// A sprite that is found by path: `Resources::Load<SpriteAsset>("Sprites/Circle")->sprite`.
class SpriteAsset final : public Asset {
public:
    explicit SpriteAsset(SpritePtr sprite) : sprite(std::move(sprite)) {}

    SpritePtr sprite;
};

}  // namespace Zelmor
