/*
 * Keeps a texture's pixels in memory and notes which rows were written, so that only those need to
 * be uploaded. The factories allocate the bytes; a texture that was only constructed has none, and
 * `Write` refuses it. Each write widens a single range of rows until `TakeChangedRows` hands it
 * over and empties it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/PerRun.h"

namespace Zelmor {

TexturePtr Texture::Create(const Bitmap& bitmap, TextureOptions options) {
    TexturePtr texture = Create(bitmap.PixelSize(), Format::Rgba, options);
    texture->Write({0, 0}, bitmap);
    return texture;
}

TexturePtr Texture::Create(Size size, Format format, TextureOptions options) {
    TexturePtr texture(new Texture(size, format, options));
    // The size is read back from the texture, which has raised it to at least 1 by 1, and is
    // widened before the product so that this does not overflow an int.
    texture->bytes.resize(static_cast<std::size_t>(texture->size.x) * texture->size.y * texture->BytesPerPixel());
    return texture;
}

TexturePtr Texture::SoftDot() {
    static PerRun<TexturePtr> dot;
    if (!*dot) {
        *dot = Create(Bitmap::Paint({32, 32}, [](Vector2 uv) {
            // Opaque up to 0.25 from the middle and clear from 0.48 on, just short of the edge at
            // 0.5, so that no border shows.
            return kWhite.WithAlpha(1 - glm::smoothstep(0.25F, 0.48F, glm::distance(uv, Vector2(0.5F))));
        }));
    }
    return *dot;
}

Texture::Texture(Size size, Format format, TextureOptions options)
    : size(glm::max(size, 1)), format(format), options(options) {}

void Texture::Write(Size corner, Size blockSize, std::span<const std::uint8_t> block) {
    const Size end = corner + blockSize;
    const std::ptrdiff_t pixelBytes = BytesPerPixel();
    const std::ptrdiff_t rowBytes = blockSize.x * pixelBytes;
    // One negative number among the six means that the block sticks out: in a texture 8 wide, a
    // block 4 wide at x 6 gives 8 - 10 = -2.
    const bool isInside = std::min({corner.x, corner.y, blockSize.x, blockSize.y, size.x - end.x, size.y - end.y}) >= 0;
    if (bytes.empty() || !isInside || std::ssize(block) != rowBytes * blockSize.y) {
        throw std::out_of_range("a block of pixels does not fit its texture");
    }
    for (std::ptrdiff_t row = 0; row < blockSize.y; ++row) {
        std::copy_n(block.begin() + row * rowBytes, rowBytes,
                    bytes.begin() + ((corner.y + row) * size.x + corner.x) * pixelBytes);
    }
    // An empty range starts at row 0, which `min` would wrongly keep. Later writes join up: rows 4
    // to 6 and then 10 to 12 become 4 to 12, with the untouched ones between.
    const bool isFirst = changed.first == changed.end;
    changed = {isFirst ? corner.y : std::min(changed.first, corner.y), std::max(changed.end, end.y)};
}

void Texture::Write(Size corner, const Bitmap& block) {
    const std::span<const Pixel> pixels = block.Pixels();
    Write(corner, block.PixelSize(), {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
}

Texture::Rows Texture::TakeChangedRows() {
    return std::exchange(changed, {});
}

}  // namespace Zelmor
