/*
 * Runs the game frame by frame and turns each command line into a JSON answer. Commands call back
 * into the driver, whose steps queue input and then run the frames that let the game see it.
 * Journal entries, log messages, timings and the finish watch gather along the way until someone
 * takes or reads them. A window and renderer exist only once something has to be drawn.
 */
#include "driver/Driver.h"

#include <fstream>

#include "app/Window.h"
#include "driver/Commands.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/core/Time.h"
#include "engine/device/Calendar.h"
#include "engine/input/Input.h"

namespace Zelmor {
namespace {

constexpr int kHoldingFinger = 0;
constexpr int kTappingFinger = 1;
constexpr std::size_t kMostEventsKept = 20000;
constexpr std::uint64_t kDiceSalt = 0xD1CE5;

}  // namespace

// The window is declared first, so it is made before the renderer and destroyed after it.
struct Driver::Display {
    explicit Display(Size size) : window(size) {}

    Window window;
    FrameRenderer renderer;
};

// The callbacks hold this, so the driver must stay where it is. The journal callback is set before
// the run is built from these settings, and the first frame needs the run.
Driver::Driver(DriverOptions launchOptions)
    : options(std::move(launchOptions)),
      dice(options.run.engine.seed ^ kDiceSalt),
      logTap([this](LogLevel level, std::string_view message) {
          NoteLog(level, message);
          return false;
      }) {
    options.run.engine.onJournalEntry = [this](const JournalEntry& entry) { Note(entry); };
    if (options.drawsEveryFrame) Renderer();
    run.emplace(options.run);
    *FrameRenderer::makeOnDemand = [this] { Renderer(); };
    Frame();
}

Driver::~Driver() = default;

// Only a CommandError becomes an answer and counts as a failed command; other exceptions pass
// through to the caller.
Json Driver::Execute(std::string_view line) {
    try {
        if (!run) throw CommandError("the game is not running");
        Arguments arguments(line);
        const Command command = FindCommand(arguments.Word());
        Json answer{{"ok", true}};
        if (const Json fields = command(*this, arguments); !fields.is_null()) answer.update(fields);
        return answer;
    } catch (const CommandError& error) {
        ++failedCommands;
        return {{"ok", false}, {"error", error.what()}};
    }
}

// Does nothing when the game has already been killed or has quit.
void Driver::Quit() {
    if (run) run->Quit();
    run.reset();
}

void Driver::Frame() {
    timings.wholeFrames.Measure([this] {
        timings.simulation.Measure([this] { run->Frame(); });
        if (options.drawsEveryFrame) Draw();
    });
    finish.Note();
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

// Tests the condition before each frame, so one that already holds costs none.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    if (!hasFocus) return WaitInTheBackground(condition, seconds);
    const double end = Time::UnscaledNow() + seconds;
    while (!condition()) {
        // Half a step of tolerance rounds to the nearest frame and absorbs floating-point drift.
        // At 60 frames a second, 0.25 s gives 15 frames: after 14 the sum is about 0.242, after 15
        // about 0.258, which is past the end.
        if (Time::UnscaledNow() + Time::FixedStep() / 2 > end) return false;
        Frame();
    }
    return true;
}

// As on a phone, an app in the background runs no frames while the days go by.
bool Driver::WaitInTheBackground(const std::function<bool()>& condition, double seconds) {
    if (condition()) return true;
    // The whole time goes by in one jump. With no frames run, the condition is not tested again.
    Calendar::Jump(TimeSpan::FromSeconds(seconds));
    return false;
}

void Driver::Hold(Vector2 position) {
    // The exchange yields the old position: if there was one, the finger is already down and must
    // move instead.
    if (std::exchange(heldAt, position)) {
        Input::Get().QueueMove(kHoldingFinger, position);
    } else {
        Input::Get().QueueDown(kHoldingFinger, position);
    }
}

void Driver::Release() {
    if (const auto position = std::exchange(heldAt, std::nullopt)) Input::Get().QueueUp(kHoldingFinger, *position);
}

// The number of frames is the moves plus one each for down and up. Half a second at 60 frames a
// second makes 30 moves and 32 frames; a tap, with zero seconds, still makes one move and takes
// three.
void Driver::Drag(Vector2 from, Vector2 to, double seconds) {
    Input::Get().QueueDown(kTappingFinger, from);
    Frame();
    const int moves = std::max(1, RoundToInt(seconds / Time::FixedStep()));
    for (int move = 1; move <= moves; ++move) {
        Input::Get().QueueMove(kTappingFinger, Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
        Frame();
    }
    Input::Get().QueueUp(kTappingFinger, to);
    Frame();
}

bool Driver::TapControl(std::string_view nameOrLabel) {
    const std::vector<ReachableControl> controls = ReachableControls();
    // Searches from the back, where the topmost controls are. An exact name anywhere wins over a
    // label, which is compared regardless of case.
    auto found = std::ranges::find(controls.rbegin(), controls.rend(), nameOrLabel, &ReachableControl::name);
    if (found == controls.rend()) {
        found = std::ranges::find(controls.rbegin(), controls.rend(), ToUpperCase(nameOrLabel),
                                  [](const ReachableControl& control) { return ToUpperCase(control.label); });
    }
    if (found == controls.rend()) return false;
    Tap(found->screenRect.Center());
    return true;
}

void Driver::SetFocus(bool focused) {
    hasFocus = focused;
    // Forgets the finger without queueing an up, so the next Hold is a fresh touch and not a move.
    if (!focused) heldAt.reset();
    run->SetFocus(focused);
}

void Driver::SaveScreenshot(const std::string& path) {
    const std::vector<std::uint8_t> png = Screenshot().EncodePng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // Flushing brings out late write errors; a file that could not be opened fails here too.
    if (!file.flush()) throw CommandError(path + " cannot be written");
}

Bitmap Driver::Screenshot() {
    return Renderer().CaptureScreen();
}

FrameRenderer& Driver::Renderer() {
    if (!display) display = std::make_unique<Display>(options.run.engine.screenSize);
    return display->renderer;
}

void Driver::Draw() {
    FrameRenderer& renderer = Renderer();
    timings.drawing.Measure([&renderer] {
        renderer.Draw();
        renderer.Finish();
    });
    // Each maximum is kept on its own, so the two may come from different frames.
    timings.busiest.drawCalls = std::max(timings.busiest.drawCalls, renderer.Stats().drawCalls);
    timings.busiest.triangles = std::max(timings.busiest.triangles, renderer.Stats().triangles);
}

void Driver::Note(const JournalEntry& entry) {
    // When full, the oldest entry makes room for the new one.
    if (events.size() == kMostEventsKept) events.pop_front();
    events.push_back(entry);
}

void Driver::NoteLog(LogLevel level, std::string_view message) {
    constexpr std::array kLevelNames{"info", "warning", "error"};
    if (level == LogLevel::Error) ++loggedErrors;
    // The level serves as an index, so the names must keep the order of the enum.
    Note({JournalKind::Log, std::string(message), {{"level", kLevelNames.at(static_cast<std::size_t>(level))}}});
}

}  // namespace Zelmor
