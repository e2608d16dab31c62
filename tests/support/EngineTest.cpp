/*
 * Steps the engine and the publisher by hand, frame by frame, so that tests decide how much time
 * passes.
 */
#include "support/EngineTest.h"

#include "engine/core/Time.h"

namespace Zelmor {

EngineTest::EngineTest() {
    settings.saveFolder = saveFolder.Path();
    settings.onJournalEntry = [this](const JournalEntry& entry) { journal.push_back(entry); };
    engine.emplace(settings);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine->Frame();
        if (Publisher::Exists()) Publisher::Get().Update();
    }
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / Time::FixedStep()));
}

void EngineTest::Restart() {
    // The old engine quits while its publisher still exists, and the new publisher is there before
    // the new engine starts. The journal is not cleared, so it holds the entries of both runs.
    engine->Quit();
    publisher.emplace();
    engine.emplace(settings);
}

std::vector<std::string> EngineTest::Journaled(JournalKind kind) const {
    std::vector<std::string> names;
    for (const JournalEntry& entry : journal) {
        if (entry.kind == kind) names.push_back(entry.name);
    }
    return names;
}

}  // namespace Zelmor
