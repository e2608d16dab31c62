#pragma once

#include "engine/render/gl/Surface.h"

namespace Zelmor {

/// The depth of the world as the sun sees it. It stays bound to the shadow unit.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    Surface Target() const { return {framebuffer.Name(), {0, 0}, Size(size)}; }

private:
    int size;
    GlTexture depth;
    GlFramebuffer framebuffer;
};

}  // namespace Zelmor
