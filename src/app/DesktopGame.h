#pragma once

#include <chrono>

#include "app/FramePacer.h"
#include "app/GameRun.h"
#include "app/Window.h"
#include "engine/render/FrameRenderer.h"

namespace Zelmor {

/// The game in a window, in real time. It stands still while the window has lost the focus.
class DesktopGame {
public:
    /// The device, the screen, the seed and the calendar are this machine's, whatever `settings` says.
    explicit DesktopGame(const RunSettings& settings);

    /// Until the window is closed, or SIGINT or SIGTERM comes; then it quits in an orderly way.
    void Play();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void SetFocus(bool focused);
    void SleepUntilPictureIsDue() const;
    void RunDueFrames();
    void Draw();

    Window window;
    FrameRenderer renderer;
    GameRun run;
    FramePacer pacer;
    Clock::time_point lastTick = Clock::now();
    bool hasFocus = true;
    bool isClosed = false;
};

}  // namespace Zelmor
