/*
 * Holds a picture as 8-bit RGBA rows from the bottom up, and turns it into PNG or JPEG data and
 * back with the stb libraries. Decoding and encoding both go through `RowsReversed`, and access by
 * position goes through `IndexOf`, which throws outside the picture.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace Zelmor {
namespace {

constexpr int kChannels = 4;

// The stb writers may hand over a file in several parts, so each is added at the end.
void AppendBytes(void* file, void* bytes, int count) {
    auto& list = *static_cast<std::vector<std::uint8_t>*>(file);
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    list.insert(list.end(), first, first + count);
}

}  // namespace

Bitmap::Bitmap(Size size, Color fill)
    : size(glm::max(size, 0)), pixels(static_cast<std::size_t>(Width()) * Height(), Pixel::From(fill)) {}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> file) {
    Size size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), Count(file), &size.x, &size.y, nullptr, kChannels), stbi_image_free);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(size);
    // Relies on `Pixel` being four bytes in the order r, g, b, a, which `kChannels` makes stb
    // deliver for any file.
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(), bitmap.Pixels().size_bytes());
    bitmap.pixels = bitmap.RowsReversed();
    return bitmap;
}

Bitmap Bitmap::Cropped(Size corner, Size cropSize) const {
    Bitmap crop(cropSize);
    for (int y = 0; y < crop.Height(); ++y) {
        for (int x = 0; x < crop.Width(); ++x) {
            crop.pixels[crop.IndexOf(x, y)] = pixels[IndexOf(corner.x + x, corner.y + y)];
        }
    }
    return crop;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> file;
    if (pixels.empty()) return file;
    stbi_write_png_to_func(AppendBytes, &file, size.x, size.y, kChannels, RowsReversed().data(), size.x * kChannels);
    return file;
}

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> file;
    stbi_write_jpg_to_func(AppendBytes, &file, size.x, size.y, kChannels, RowsReversed().data(), quality);
    return file;
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) {
        throw std::out_of_range(fmt::format("pixel ({}, {}) is outside a {}x{} bitmap", x, y, size.x, size.y));
    }
    return static_cast<std::size_t>(y) * size.x + x;
}

std::vector<Pixel> Bitmap::RowsReversed() const {
    std::vector<Pixel> reversed;
    reversed.reserve(pixels.size());
    // Takes whole rows from the back: with 2 by 3 pixels, 4 and 5, then 2 and 3, then 0 and 1.
    for (auto end = pixels.end(); end != pixels.begin(); end -= size.x)
        reversed.insert(reversed.end(), end - size.x, end);
    return reversed;
}

}  // namespace Zelmor
