/*
 * Runs two start-up switches for a frame or two and looks at which objects are still active.
 */
#include "engine/scene/Resources.h"
#include "framework/scene_switches/SceneSwitches.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using SceneSwitchesTest = EngineTest;

// The early object has its first frame while the flag is still false, so raising the flag later
// leaves it on. The late one meets the raised flag in its own first frame and goes off.
TEST_F(SceneSwitchesTest, DisableIfReadsItsFlagInItsFirstFrameOnly) {
    const auto flag = Resources::Create<GlobalBool>("Flag");
    const auto spawn = [&] { return Spawn<DisableIf>([&](DisableIf& each) { each.condition = flag; }); };
    const auto early = spawn();
    RunFrames(1);
    const auto late = spawn();
    flag->value = true;
    RunFrames(1);
    EXPECT_TRUE(early->Owner().IsActiveSelf());
    EXPECT_FALSE(late->Owner().IsActiveSelf());
}

TEST_F(SceneSwitchesTest, TheDeactivatingListSwitchesItsObjectsOff) {
    const auto listed = SceneObject::Create("Listed");
    Spawn<SceneObjectsToDesactivateAtStart>()->toDesactivate = {listed};
    RunFrames(1);
    EXPECT_FALSE(listed->IsActiveSelf());
}

}  // namespace
}  // namespace Zelmor
