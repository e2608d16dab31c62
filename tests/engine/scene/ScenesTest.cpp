/*
 * Swaps between two registered scenes, each of which makes one recorder, and checks the order of
 * steps and notices. The constructor opens the first scene and discards its notes.
 */
#include "engine/scene/Recorder.h"
#include "engine/scene/Scenes.h"

namespace Zelmor {
namespace {

class ScenesTest : public RecorderTest {
protected:
    ScenesTest() {
        Scenes::Register(0, "First", [] { Recorder::Make("old"); });
        Scenes::Register(1, "Second", [] { Recorder::Make("new"); });
        Scenes::Get().Open(0);
        RunFrames(1);
        Recorder::TakeNotes();
    }
};

TEST_F(ScenesTest, ASwapTakesTwoFramesAndSendsItsNoticesInOrder) {
    Scenes::Unloaded().Add([](int) { Recorder::notes += "unloaded "; });
    Scenes::ActiveChanged().Add([](int) { Recorder::notes += "changed "; });
    Scenes::Loaded().Add([](int) { Recorder::notes += "loaded "; });
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();
    const auto lost = SceneObject::Create("Parent")->CreateChild("Lost");
    // The mark helps only a root object: this child goes with its parent.
    lost->KeepAcrossLoads();

    Scenes::Load(1);
    RunFrames(2);
    EXPECT_EQ(Recorder::TakeNotes(),
              "old:frame old:disable old:destroy unloaded new:created new:enable changed loaded new:start new:frame ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(ScenesTest, AHeldLoadWaitsForItsReleaseAndANewLoadReplacesIt) {
    const SceneLoad replaced = Scenes::Load(0);
    replaced.Hold();
    RunFrames(5);
    const SceneLoad held = Scenes::Load(1);
    held.Hold();
    // Releasing a load that has been replaced has no effect on the one now held.
    replaced.Release();
    RunFrames(5);
    held.Release();
    EXPECT_THAT(Recorder::TakeNotes(), testing::Not(testing::HasSubstr("created")));
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

}  // namespace
}  // namespace Zelmor
