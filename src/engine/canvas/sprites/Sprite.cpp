/*
 * Delays painting until a sprite's region is wanted, then puts the picture into the shared atlas
 * or a texture of its own, by its size. `Lazy` queues the large ones, and `PaintOneWaiting` works
 * through that queue, one painting a call. Both ways of painting end in `Region`, which caches its
 * result.
 */
#include "engine/canvas/sprites/Sprite.h"

#include <deque>

#include "engine/canvas/drawing/TextureAtlas.h"
#include "engine/core/PerRun.h"

namespace Zelmor {
namespace {

constexpr int kLargestShared = 260;
/// Keeps neighbours apart in the smaller mipmaps.
constexpr int kMargin = 4;
constexpr TextureOptions kOptions{.hasMipmaps = true};
/// Runs with no pictures paint no sprite; past this many waiting, those gone are forgotten.
constexpr std::size_t kMostWaiting = 256;

struct SpriteAtlas : TextureAtlas {
    SpriteAtlas() : TextureAtlas(Texture::Format::Rgba, kOptions) {}
};

PerRun<SpriteAtlas> atlas;

/// Small sprites share a texture, and are quick to paint when first drawn.
bool IsShared(Size size) {
    return std::max(size.x, size.y) <= kLargestShared;
}
/// Large ones made lazily and maybe still to paint, oldest first.
PerRun<std::deque<std::weak_ptr<Sprite>>> waiting;

TextureRegion Share(const Bitmap& bitmap) {
    const Size size = bitmap.PixelSize();
    // At least 4 pixels on each side, rounded up to a multiple of 4: 130 becomes 140. The places
    // in the atlas thus start at multiples of 4 too.
    const Size padded = (size + 3 * kMargin - 1) / kMargin * kMargin;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sizeof(Pixel) * padded.x * padded.y);
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            // The margin repeats the nearest edge pixel, so filtering at the border blends in the
            // picture's own colours.
            const Size nearest = glm::clamp(Size(x, y) - kMargin, Size(0), size - 1);
            const Pixel pixel = bitmap.Pixels()[nearest.y * size.x + nearest.x];
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    TextureRegion region = atlas->Add(padded, bytes);
    // The region leaves the margin out, so only the picture itself is drawn.
    region.uv.min += static_cast<float>(kMargin) / TextureAtlas::kPageSize;
    region.uv.max = region.uv.min + Vector2(size) / static_cast<float>(TextureAtlas::kPageSize);
    return region;
}

}  // namespace

SpritePtr Sprite::Lazy(Size size, std::function<Bitmap()> paint) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = size;
    sprite->paint = std::move(paint);
    if (IsShared(size)) return sprite;
    if (waiting->size() >= kMostWaiting) std::erase_if(*waiting, [](const auto& other) { return other.expired(); });
    // Held weakly, so waiting keeps no dropped sprite alive.
    waiting->push_back(sprite);
    return sprite;
}

void Sprite::PaintOneWaiting() {
    while (!waiting->empty()) {
        const SpritePtr sprite = waiting->front().lock();
        waiting->pop_front();
        // Sprites gone or already painted are passed over without using up the call.
        if (sprite && sprite->paint) {
            sprite->Region();
            return;
        }
    }
}

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = texture->PixelSize();
    sprite->region.texture = std::move(texture);
    return sprite;
}

const TextureRegion& Sprite::Region() {
    if (paint) {
        // Taking the function out marks the sprite as painted and frees what the function holds
        // once it has run.
        const Bitmap bitmap = std::exchange(paint, nullptr)();
        region = IsShared(bitmap.PixelSize()) ? Share(bitmap) : TextureRegion{Texture::Create(bitmap, kOptions)};
    }
    return region;
}

}  // namespace Zelmor
