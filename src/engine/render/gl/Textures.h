#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/DeviceCopies.h"
#include "engine/render/gl/GlObject.h"

namespace Zelmor {

/// Keeps textures on the device, with their alpha premultiplied.
class Textures {
public:
    struct Copy {
        GlTexture texture;
        bool hasStorage = false;
        std::int64_t paintedFor = 0;  // the last picture for which a render texture was painted
    };

    /// Brings the copy up to date first.
    Copy& Bind(const TexturePtr& texture);
    void DropOrphans() { copies.DropOrphans(); }

private:
    void Upload(const Texture& texture, Texture::Rows rows);

    DeviceCopies<Texture, Copy> copies;
    std::vector<std::uint8_t> premultiplied;
};

}  // namespace Zelmor
