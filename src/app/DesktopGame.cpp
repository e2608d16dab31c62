/*
 * Runs the game in a window against the real clock. Each turn of Play draws, waits until a picture
 * is due or, without the focus, for an event, then handles the events, fits the screen to the
 * window and runs the frames that have come due. The pacer holds the time not yet played, and
 * lastTick marks how far the clock has been handed to it, so sleeping and catching up reckon from
 * the same moment.
 */
#include "app/DesktopGame.h"

#include <csignal>
#include <random>
#include <thread>

#include "app/DesktopHardware.h"
#include "app/Letterbox.h"
#include "app/WindowInput.h"
#include "content/art/WindowIcon.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Screen.h"

namespace Zelmor {
namespace {

using RealSpan = std::chrono::duration<double>;

constexpr int kPausedWaitMilliseconds = 250;

volatile std::sig_atomic_t isInterrupted = 0;

void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isInterrupted = 1; });
}

RunSettings OnThisMachine(RunSettings settings, const Window& window) {
    settings.engine.seed = std::random_device()();
    settings.engine.calendar = CalendarSettings::OfSystem();
    // A window of 1920 by 1080 gives a screen of 810 by 1080, as the width is held to three
    // quarters of the height.
    settings.engine.screenSize = Letterbox::Within(window.PixelSize()).size;
    settings.engine.device = DesktopHardware::Facts();
    settings.engine.hardware = std::make_shared<DesktopHardware>();
    return settings;
}

}  // namespace

// The window is declared before run, so it is already open when OnThisMachine asks for its size;
// the members must keep that order.
DesktopGame::DesktopGame(const RunSettings& settings) : run(OnThisMachine(settings, window)) {
    window.SetIcon(WindowIcon());
}

void DesktopGame::Play() {
    CatchQuitSignals();
    run.Frame();
    while (!isClosed && !isInterrupted) {
        Draw();
        if (hasFocus) {
            SleepUntilPictureIsDue();
        } else {
            // Given no event to fill, SDL leaves what arrives in the queue for the loop below. The
            // timeout lets the loop look at isInterrupted even if no event comes.
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
        }
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        Screen::Get().Resize(Letterbox::Within(window.PixelSize()).size);
        if (hasFocus) RunDueFrames();
    }
    run.Quit();
}

void DesktopGame::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        isClosed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
    } else {
        // Not every desktop gives the focus back on a click.
        if (!hasFocus && (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN)) SetFocus(true);
        if (hasFocus) ForwardInput(event, window);
    }
}

void DesktopGame::SetFocus(bool focused) {
    hasFocus = focused;
    // Time spent without the focus must not count as elapsed when the frames run again.
    lastTick = Clock::now();
    run.SetFocus(focused);
}

void DesktopGame::SleepUntilPictureIsDue() const {
    const int rate = Device::TargetFrameRate();
    // The longer of a game step and a picture: a step of 0.02 s at a rate of 30 waits for 0.033 s.
    // A rate of 0 sets no limit of its own.
    const double interval = std::max<double>(Time::FixedStep(), rate > 0 ? 1.0 / rate : 0);
    std::this_thread::sleep_until(lastTick + RealSpan(pacer.WaitFor(interval)));
}

void DesktopGame::RunDueFrames() {
    const Clock::time_point now = Clock::now();
    pacer.Pass(RealSpan(now - std::exchange(lastTick, now)).count(), Time::FixedStep(), Time::MaximumFrameTime());
    for (int frames = 0; pacer.TakeFrame(Time::FixedStep()); ++frames) {
        // Nothing is drawn between these frames: of three that are due, only the last is seen, and
        // two are noted.
        if (frames > 0) Device::Get().NoteUnseenFrame();
        run.Frame();
    }
}

void DesktopGame::Draw() {
    renderer.Draw(Letterbox::Within(window.PixelSize()).corner);
    window.Present();
}

}  // namespace Zelmor
