#include "engine/canvas/sprites/Sprite.h"

#include "engine/canvas/drawing/TextureAtlas.h"
#include "engine/core/PerRun.h"

namespace Zelmor {
namespace {

constexpr int kLargestShared = 260;
/// Keeps neighbours apart in the smaller mipmaps.
constexpr int kMargin = 4;
constexpr TextureOptions kOptions{.hasMipmaps = true};

struct SpriteAtlas : TextureAtlas {
    SpriteAtlas() : TextureAtlas(Texture::Format::Rgba, kOptions) {}
};

PerRun<SpriteAtlas> atlas;

TextureRegion Share(const Bitmap& bitmap) {
    const Size size = bitmap.PixelSize();
    const Size padded = (size + 3 * kMargin - 1) / kMargin * kMargin;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sizeof(Pixel) * padded.x * padded.y);
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            const Size nearest = glm::clamp(Size(x, y) - kMargin, Size(0), size - 1);
            const Pixel pixel = bitmap.Pixels()[nearest.y * size.x + nearest.x];
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    TextureRegion region = atlas->Add(padded, bytes);
    region.uv.min += static_cast<float>(kMargin) / TextureAtlas::kPageSize;
    region.uv.max = region.uv.min + Vector2(size) / static_cast<float>(TextureAtlas::kPageSize);
    return region;
}

}  // namespace

SpritePtr Sprite::Lazy(Size size, std::function<Bitmap()> paint) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = size;
    sprite->paint = std::move(paint);
    return sprite;
}

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = texture->PixelSize();
    sprite->region.texture = std::move(texture);
    return sprite;
}

const TextureRegion& Sprite::Region() {
    if (paint) {
        const Bitmap bitmap = std::exchange(paint, nullptr)();
        const bool isSmall = std::max(bitmap.Width(), bitmap.Height()) <= kLargestShared;
        region = isSmall ? Share(bitmap) : TextureRegion{Texture::Create(bitmap, kOptions)};
    }
    return region;
}

}  // namespace Zelmor
