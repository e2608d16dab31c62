#pragma once

#include <memory>

#include "app/SdlSystem.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace Zelmor {

/// A window whose OpenGL ES 3 context is current. No display, or no such context, is a `StartupError`.
class Window {
public:
    /// Resizable, in portrait, and fitted to the desktop.
    Window();
    /// Needs no display, and is never seen.
    explicit Window(Size offscreenSize);

    Size PixelSize() const;
    /// The mouse is reported in points, which are larger than pixels on a dense display.
    Size PointSize() const;
    /// Shows what has been drawn.
    void Present() const;
    /// For the title bar and the task bar.
    void SetIcon(const Bitmap& icon) const;

private:
    void Open(Size size, Uint32 flags);

    std::unique_ptr<SdlSystem> video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
};

}  // namespace Zelmor
