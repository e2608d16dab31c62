#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Zelmor {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeats = false;
    bool hasMipmaps = false;  // for one that is shown at less than half its size
};

/// A picture to draw with; uv (0, 0) is its bottom left. Its pixels stay in memory and go to the graphics device when
/// they are first drawn, so making one needs no device.
class Texture {
public:
    enum class Format {
        Rgba,    ///< Four bytes a pixel, alpha not premultiplied.
        Single,  ///< One byte a pixel: a distance field, or the alpha of a white picture.
    };

    /// The rows from `first` up to, but not including, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    static TexturePtr Create(const Bitmap& bitmap, TextureOptions options = {});
    /// All zero, to be filled by `Write`.
    static TexturePtr Create(Size size, Format format, TextureOptions options = {});
    /// A white disc that fades out towards its rim, for glows and puffs. One is shared by the whole run.
    static TexturePtr SoftDot();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    Size PixelSize() const { return size; }
    Format PixelFormat() const { return format; }
    const TextureOptions& Options() const { return options; }
    std::span<const std::uint8_t> Bytes() const { return bytes; }

    /// Replaces a block, given row by row from its bottom. Only the rows that changed go to the device again. A block
    /// that does not fit is an error.
    void Write(Size corner, Size blockSize, std::span<const std::uint8_t> block);
    void Write(Size corner, const Bitmap& block);
    /// For the renderer: what was written since the last call.
    Rows TakeChangedRows();

protected:
    Texture(Size size, Format format, TextureOptions options);

private:
    int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }

    Size size;
    Format format;
    TextureOptions options;
    std::vector<std::uint8_t> bytes;
    Rows changed;
};

}  // namespace Zelmor
