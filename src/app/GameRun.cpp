/*
 * Builds the engine, then the publisher, then the content, and updates the publisher after the
 * engine in each frame.
 */
#include "app/GameRun.h"

namespace Zelmor {

GameRun::GameRun(const RunSettings& settings)
    : engine(settings.engine), publisher(settings.engine.saveFolder, settings.adViewer) {
    Content::Install(settings.content);
}

void GameRun::Frame() {
    engine.Frame();
    publisher.Update();
}

}  // namespace Zelmor
