#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/device/Calendar.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/Hardware.h"
#include "engine/device/Journal.h"
#include "engine/storage/FileFaults.h"

namespace Zelmor {

/// Everything that a run takes from the outside world. The same settings and the same touches give the same game.
struct EngineSettings {
    std::uint64_t seed = 1;
    std::filesystem::path saveFolder;
    FileFaults fileFaults;  // may be empty
    CalendarSettings calendar;
    DeviceFacts device;
    Size screenSize{540, 960};
    std::shared_ptr<Hardware> hardware;  // may be empty
    Journal::Listener onJournalEntry;    // may be empty
};

/// One run of the game: it owns the services and steps them in order. Only one can exist at a time.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    /// Without a `Quit` before it, this ends the run as a crash would: the game is not called and nothing is saved.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One game frame, with its one physics step.
    void Frame();
    /// The app goes to the background, which also pauses it and writes the stores, or returns.
    void SetFocus(bool focused);
    /// An orderly end: focus is lost, components hear of the quit and are destroyed, and the stores are written.
    void Quit();

private:
    struct Services;

    std::unique_ptr<Services> services;
    bool hasFocus = true;
};

}  // namespace Zelmor
