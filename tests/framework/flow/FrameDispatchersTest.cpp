/*
 * Checks that each frame raises the fixed, update and late channels in that order, each carrying
 * whether the race has started. The constructor hooks a listener to the three channels before a
 * test adds the dispatchers; it writes the step's letter for true and a dash for false into
 * `heard`.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/BootObjects.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "framework/flow/FrameDispatchers.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class FrameDispatchersTest : public EngineTest {
protected:
    FrameDispatchersTest() {
        const auto& channels = Authored<FlowChannels>();
        const auto note = [this](char step) { return [this, step](bool started) { heard += started ? step : '-'; }; };
        World::Author([&] {
            const auto listener = SceneObject::Create("Listener");
            Listen(listener, channels.updateBool).Add(note('u'));
            Listen(listener, channels.fixedUpdateBool).Add(note('f'));
            Listen(listener, channels.lateUpdateBool).Add(note('l'));
        });
    }

    static void AddDispatchers() { World::Author(AddFrameDispatchers); }

    std::string heard;
};

TEST_F(FrameDispatchersTest, EachStepCarriesTheStartedFlagAsItIsThen) {
    AddDispatchers();
    AddDispatchers();  // a second set removes itself
    RunFrames(1);
    EXPECT_EQ(Count(World::FindAll<UpdateManager>()), 1);
    // One dash for each of the three steps; a surviving second set would make six.
    EXPECT_EQ(std::ranges::count(heard, '-'), 3) << heard;

    heard.clear();
    Authored<SharedValues>().gameHasStarted->value = true;
    RunFrames(1);
    EXPECT_EQ(heard, "ful");
}

TEST_F(FrameDispatchersTest, TheDispatchersOfANewSceneTakeOverWithTheRaceNotStarted) {
    AddDispatchers();
    Authored<SharedValues>().gameHasStarted->value = true;
    // The old set has to be gone first, since a set added beside a living one removes itself. The
    // flag left true must then be reset by the new set.
    for (const Ref<UpdateManager>& dispatcher : World::FindAll<UpdateManager>()) DestroyImmediate(dispatcher->Owner());
    AddDispatchers();
    EXPECT_TRUE(UpdateManager::instance);
    EXPECT_FALSE(Authored<SharedValues>().gameHasStarted->value);
}

}  // namespace
}  // namespace Zelmor
