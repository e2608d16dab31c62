#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "driver/Arguments.h"
#include "driver/DriverOptions.h"
#include "driver/Json.h"
#include "driver/Timings.h"
#include "driver/race/FinishWatch.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Zelmor {

/// Runs the game with no window on a simulated clock, and acts on it only as a player and a device can. Commands are
/// written on the steps below.
class Driver {
public:
    /// Launches the game and runs its first frame.
    explicit Driver(DriverOptions options);
    /// Without a `Quit`, the run ends as a crash would.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs one command and answers with `ok`, and either `error` or the command's own fields.
    Json Execute(std::string_view line);
    void Quit();
    void Kill() { run.reset(); }
    bool IsRunning() const { return run.has_value(); }
    /// Every command was ok, and nothing was logged as an error.
    bool IsClean() const { return failedCommands == 0 && loggedErrors == 0; }
    int LoggedErrors() const { return loggedErrors; }

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if it does not within the time. Without the focus, runs none and
    /// only moves the calendar.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// The holding finger goes down or moves, or goes up, on the next frame. Positions are in pixels.
    void Hold(Vector2 position);
    void Release();
    bool IsHolding() const { return heldAt.has_value(); }
    /// These use another finger, and run the frames that they take.
    void Tap(Vector2 position) { Drag(position, position, 0); }
    void Drag(Vector2 from, Vector2 to, double seconds);
    /// Taps the topmost reachable control with this object name or label; false if there is none.
    bool TapControl(std::string_view nameOrLabel);

    void SetFocus(bool focused);
    Bitmap Screenshot();
    /// As a PNG.
    void SaveScreenshot(const std::string& path);

    /// For bots: seeded by `--seed`, and apart from the game's own numbers.
    RandomStream& Dice() { return dice; }
    std::deque<JournalEntry> TakeEvents() { return std::exchange(events, {}); }
    Timings TakeTimings() { return std::exchange(timings, {}); }
    const FinishWatch& Finish() const { return finish; }

private:
    struct Display;

    FrameRenderer& Renderer();
    void Draw();
    void Note(const JournalEntry& entry);
    void NoteLog(LogLevel level, std::string_view message);
    bool WaitInTheBackground(const std::function<bool()>& condition, double seconds);

    DriverOptions options;
    RandomStream dice;
    std::deque<JournalEntry> events;
    Timings timings;
    FinishWatch finish;
    std::optional<Vector2> heldAt;
    bool hasFocus = true;
    int failedCommands = 0;
    int loggedErrors = 0;
    LogTap logTap;
    std::unique_ptr<Display> display;  // made when first needed
    std::optional<GameRun> run;
};

}  // namespace Zelmor
