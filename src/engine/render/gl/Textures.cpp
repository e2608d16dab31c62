/*
 * Creates and refreshes device textures on demand. Bind finds the copy, gives it storage on first
 * use and uploads only the rows that changed; Allocate and Upload both act on the texture that
 * Bind has just bound.
 */
#include "engine/render/gl/Textures.h"

#include <bit>
#include <utility>

namespace Zelmor {
namespace {

void Allocate(const Texture& texture) {
    const Size size = texture.PixelSize();
    const TextureOptions& options = texture.Options();
    // Counts the levels down to 1x1: a longest side of 256 gives 9.
    const auto levels = options.hasMipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    const bool isSingle = texture.PixelFormat() == Texture::Format::Single;
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), isSingle ? GL_R8 : GL_RGBA8, size.x, size.y);
    SetSampling(options.repeats, options.hasMipmaps);
    if (!isSingle) return;
    // All channels read the red one, so a stored 0.5 acts as white at alpha 0.5, already
    // premultiplied.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void Premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain
        // division would give 1.
        for (std::uint8_t& channel : rgba.subspan(pixel, 3)) channel = (channel * rgba[pixel + 3] + 127) / 255;
    }
}

}  // namespace

Textures::Copy& Textures::Bind(const TexturePtr& texture) {
    Copy& copy = copies.Of(texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
    Texture::Rows rows = texture->TakeChangedRows();
    if (!std::exchange(copy.hasStorage, true)) {
        Allocate(*texture);
        // New storage has no contents, so every row counts as changed. A texture without bytes
        // gets storage only.
        rows = {0, texture->PixelSize().y};
    }
    if (rows.first < rows.end && !texture->Bytes().empty()) Upload(*texture, rows);
    return copy;
}

void Textures::Upload(const Texture& texture, Texture::Rows rows) {
    const std::size_t rowBytes = texture.Bytes().size() / texture.PixelSize().y;
    const int rowCount = rows.end - rows.first;
    std::span<const std::uint8_t> bytes = texture.Bytes().subspan(rows.first * rowBytes, rowCount * rowBytes);
    const bool isRgba = texture.PixelFormat() == Texture::Format::Rgba;
    if (isRgba) {
        premultiplied.assign(bytes.begin(), bytes.end());
        Premultiply(premultiplied);
        bytes = premultiplied;
    }
    // Rows are tightly packed; at the default alignment of 4, a single-channel row of 5 bytes
    // would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.PixelSize().x, rowCount, isRgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, bytes.data());
    if (texture.Options().hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Zelmor
