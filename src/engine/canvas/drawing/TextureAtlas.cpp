/*
 * Rounds picture heights up into shelves on a square page and hands out each shelf from left to
 * right. `Add` reserves a place, writes the bytes there and scales its corners to texture
 * coordinates.
 */
#include "engine/canvas/drawing/TextureAtlas.h"

#include <utility>

namespace Zelmor {
namespace {

constexpr int kShelfStep = 16;

}  // namespace

TextureRegion TextureAtlas::Add(Size size, std::span<const std::uint8_t> bytes) {
    const Size corner = Reserve(size);
    page->Write(corner, size, bytes);
    const auto toUv = [](Size pixel) { return Vector2(pixel) / static_cast<float>(kPageSize); };
    return {page, {toUv(corner), toUv(corner + size)}};
}

Size TextureAtlas::Reserve(Size size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        // A height of 20 rounds up to 32 and takes a shelf of 32 to 64, so low pictures don't
        // waste high shelves.
        if (shelf.height < height || shelf.height > 2 * height || shelf.next.x + size.x > kPageSize) continue;
        return std::exchange(shelf.next, shelf.next + Size(size.x, 0));
    }
    int bottom = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    // Regions given out earlier hold the old page themselves.
    if (!page || bottom + height > kPageSize) {
        page = Texture::Create(Size(kPageSize), format, options);
        shelves.clear();
        bottom = 0;
    }
    shelves.push_back({{size.x, bottom}, height});
    return {0, bottom};
}

}  // namespace Zelmor
