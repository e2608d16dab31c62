/*
 * Opens a window with an OpenGL ES 3 context through SDL, either on the desktop or offscreen. Both
 * constructors start the video subsystem and then call Open, and a failure in either step throws,
 * so a finished Window has both a window and a context. The members are destroyed in reverse: the
 * context, the window, then the subsystem under them.
 */
#include "app/Window.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"

namespace Zelmor {
namespace {

const Size kSmallestWindow{180, 320};
constexpr int kTallestWindow = 1280;

/// Left to itself SDL falls back on a driver that shows nothing, and Wayland complains aloud where it has no folder.
const char* DriversThatShow() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

std::unique_ptr<SdlSystem> StartVideo() {
    // Keeps SDL from installing its own handlers for SIGINT and SIGTERM, which it would turn into
    // quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // At default priority this gives way to a driver named in the environment, and to the
    // offscreen one that the other constructor sets with override.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversThatShow(), SDL_HINT_DEFAULT);
    auto video = std::make_unique<SdlSystem>(SDL_INIT_VIDEO);
    if (!video->IsRunning()) {
        throw StartupError("there is no display: start the game from a desktop, or set DISPLAY");
    }
    return video;
}

Size PortraitThatFitsDesktop() {
    // These values stand if SDL cannot tell the bounds. They give a height of min(648, 2275, 1280)
    // = 648 and a width of 364.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min({desktop.h * 9 / 10, desktop.w * 16 / 9, kTallestWindow});
    return {height * 9 / 16, height};
}

}  // namespace

Window::Window() : video(StartVideo()) {
    Open(PortraitThatFitsDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

Window::Window(Size offscreenSize) {
    // Has to come before StartVideo, since the driver is chosen when the subsystem starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    video = StartVideo();
    Open(offscreenSize, SDL_WINDOW_HIDDEN);
}

Size Window::PixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

Size Window::PointSize() const {
    Size size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Present() const {
    SDL_GL_SwapWindow(window.get());
}

void Window::SetIcon(const Bitmap& icon) const {
    std::vector<Pixel> topFirst;
    const auto pixels = icon.Pixels();
    // The bitmap's last row is the top of the picture, while SDL wants the top row first.
    for (int row = icon.Height() - 1; row >= 0; --row) {
        const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(row) * icon.Width();
        topFirst.insert(topFirst.end(), start, start + icon.Width());
    }
    // The surface borrows the pixels instead of copying them, so topFirst must outlive it. A row
    // takes four bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Open(Size size, Uint32 flags) {
    // SDL applies these attributes to what is created afterwards, so they must be set before the
    // window and the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window.reset(SDL_CreateWindow("Zelmor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL));
    // Without a window the context stays null, so one check below catches both failures.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
        throw StartupError(fmt::format(
            "OpenGL ES 3 is not available ({}): install a graphics driver, as scripts/setup does", SDL_GetError()));
    }
}

}  // namespace Zelmor
