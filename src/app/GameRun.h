#pragma once

#include "content/Content.h"
#include "engine/Engine.h"
#include "publisher/local/LocalPublisher.h"

namespace Zelmor {

struct RunSettings {
    EngineSettings engine;
    ContentOptions content;
    AdViewer adViewer = AdViewer::Player;
};

/// The whole game, from launch to quit: the engine, the publisher and the content. Without a `Quit`, it ends as a
/// crash would.
class GameRun {
public:
    explicit GameRun(const RunSettings& settings);

    void Frame();
    void SetFocus(bool focused) { engine.SetFocus(focused); }
    void Quit() { engine.Quit(); }

private:
    Engine engine;
    LocalPublisher publisher;
};

}  // namespace Zelmor
