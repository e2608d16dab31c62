#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Zelmor {

/// A rectangle of a framebuffer.
struct Surface {
    GLuint framebuffer = 0;
    Size corner{0, 0};
    Size size{0, 0};

    /// `share` is in 0..1.
    Surface Part(const Rect& share) const;
    /// Draws go here from now on.
    void Bind() const;
    /// Both bind it, and leave the rest of the framebuffer alone.
    void Clear(Color color) const;
    void ClearDepth() const;
    /// Stretches if need be. A multisampled surface can only go to one of its own size and corner.
    void CopyTo(const Surface& other) const;
    Bitmap Read() const;
};

/// A framebuffer with colour and depth of its own.
class OffscreenBuffer {
public:
    /// Keeps its storage while the size and the samples stay the same. Too large a size is an error.
    Surface Prepare(Size newSize, bool multisampled = false);

private:
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
    Size size{0, 0};
    bool isMultisampled = false;
};

/// Where a view is drawn when its destination cannot take it as it is: with smooth edges, or at a lower resolution.
class Easel {
public:
    Surface Prepare(Size size, bool smooth);
    void Deliver(const Surface& destination);

private:
    OffscreenBuffer drawn;
    OffscreenBuffer resolved;
    Surface surface;
    bool isSmooth = false;
};

}  // namespace Zelmor
