#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Zelmor {

/// A colour in 8 bits a channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color ToColor() const { return {Unit(r), Unit(g), Unit(b), Unit(a)}; }
    bool operator==(const Pixel&) const = default;

private:
    static std::uint8_t Byte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0F) * 255)) : 0;
    }
    static float Unit(std::uint8_t channel) { return static_cast<float>(channel) / 255; }
};

/// A picture in memory. (0, 0) is the bottom left pixel, and alpha is not premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Size size, Color fill = kClear);

    /// Asks `colorAt` for the middle of every pixel, in 0..1 from the bottom left.
    template <class Painter>
    static Bitmap Paint(Size size, Painter colorAt) {
        Bitmap bitmap(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) bitmap.Set(x, y, colorAt((Vector2(x, y) + 0.5F) / Vector2(size)));
        }
        return bitmap;
    }
    /// Reads PNG or JPEG data; nothing when it is neither.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> file);

    Size PixelSize() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    /// A position outside the picture is an error.
    Color At(int x, int y) const { return pixels[IndexOf(x, y)].ToColor(); }
    void Set(int x, int y, Color color) { pixels[IndexOf(x, y)] = Pixel::From(color); }
    Bitmap Cropped(Size corner, Size cropSize) const;
    /// Row by row, from the bottom.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;

private:
    std::size_t IndexOf(int x, int y) const;
    /// Image files start with the top row.
    std::vector<Pixel> RowsReversed() const;

    Size size{0, 0};
    std::vector<Pixel> pixels;
};

}  // namespace Zelmor
