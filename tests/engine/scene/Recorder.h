/*
 * Records the calls that a component receives as one line of text, so that a test can compare
 * their order across objects; the text is static and outlives the objects and the engine.
 */
#pragma once

#include <string>

#include "support/EngineTest.h"

namespace Zelmor {

/// Notes each call that it gets as "object:step ", and can act on one of them.
struct Recorder : Component {
    static inline std::string notes;

    static std::string TakeNotes() { return std::exchange(notes, ""); }
    static Ref<Recorder> Make(const std::string& name, const Ref<SceneObject>& parent = {}) {
        return SceneObject::Create(name, parent)->AddComponent<Recorder>();
    }

    void OnCreated() override { Note("created"); }
    void OnEnable() override { Note("enable"); }
    void StartStep() override { Note("start"); }
    void FrameStep() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool) override { Note("focus"); }
    void OnPauseChanged(bool) override { Note("pause"); }
    void QuitStep() override { Note("quit"); }

    void Note(const std::string& step) {
        // Noted before act runs, so the step is on record even if act removes the object.
        notes += Owner().name + ':' + step + ' ';
        if (step == actsOn) act(*this);
    }

    std::string actsOn;
    std::function<void(Recorder&)> act;
};

class RecorderTest : public EngineTest {
protected:
    // Drops what an earlier test left in the shared text.
    RecorderTest() { Recorder::TakeNotes(); }
};

}  // namespace Zelmor
