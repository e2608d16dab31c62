#include "support/EngineTest.h"

#include "engine/core/Time.h"

namespace Zelmor {

EngineTest::EngineTest() {
    settings.saveFolder = saveFolder.Path();
    engine.emplace(settings);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->Frame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / Time::FixedStep()));
}

void EngineTest::Restart() {
    engine->Quit();
    engine.emplace(settings);
}

}  // namespace Zelmor
