#pragma once

#include <span>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/render/Texture.h"

namespace Zelmor {

/// Packs small pictures into shared textures, shelf by shelf. A page lasts as long as a region of it is held.
class TextureAtlas {
public:
    static constexpr int kPageSize = 1024;

    TextureAtlas(Texture::Format format, TextureOptions options) : format(format), options(options) {}

    /// The picture is given row by row from its bottom.
    TextureRegion Add(Size size, std::span<const std::uint8_t> bytes);

private:
    struct Shelf {
        Size next;
        int height;
    };

    Size Reserve(Size size);

    Texture::Format format;
    TextureOptions options;
    TexturePtr page;
    std::vector<Shelf> shelves;
};

}  // namespace Zelmor
