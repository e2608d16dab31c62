/*
 * Checks helpers for stored scores, tweens, canvas groups and list access. Crash drops the engine
 * without quitting it and starts another with the same settings, so what comes back is only what
 * had already reached storage.
 */
#include "engine/canvas/CanvasGroup.h"
#include "framework/utilities/SUtil.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class SUtilTest : public EngineTest {
protected:
    /// The process dies: nothing is saved on the way out.
    void Crash() {
        engine.reset();
        publisher.emplace();
        engine.emplace(settings);
    }
};

TEST_F(SUtilTest, TheRankBarsScoreOutlivesACrashButTheTipCountWaitsForASave) {
    SUtil::SetCumulatedScore(40);
    SUtil::SetCumulatedScore_previous(25);
    SUtil::tips();
    EXPECT_EQ(SUtil::tipsCount(), 1);
    Crash();
    EXPECT_EQ(SUtil::cumulatedScore(), 40);
    EXPECT_EQ(SUtil::cumulatedScore_previous(), 25);
    EXPECT_EQ(SUtil::tipsCount(), 0);
}

TEST_F(SUtilTest, AScaleTweenStartedAgainReplacesTheFirstAndCallsBackOnce) {
    const auto object = SceneObject::Create("Bar");
    int calls = 0;
    // Adds 100 so that a call from the replaced tween would show up in the count.
    SUtil::SetAndDoScaleX(*object, 0, 1, 1).OnComplete([&calls] { calls += 100; });
    RunSeconds(0.5F);
    SUtil::SetAndDoScaleX(*object, 2, 3, 1).OnComplete([&calls] { ++calls; });
    // The start value is set at once, before another frame runs.
    EXPECT_EQ(object->LocalScale().x, 2);
    RunSeconds(1.1F);
    EXPECT_EQ(object->LocalScale(), Vector3(3, 1, 1));
    EXPECT_EQ(calls, 1);
}

TEST_F(SUtilTest, AFadedOutGroupCallsBackAndIsSwitchedOffAndAMissingOneIsIgnored) {
    const auto group = SceneObject::Create("Panel")->AddComponent<CanvasGroup>();
    bool calledBack = false;
    SUtil::DisableCGWithAnim(group, 0.3F, [&] { calledBack = group->Owner().IsActiveSelf(); });
    RunSeconds(0.4F);
    EXPECT_TRUE(calledBack) << "the call comes before the switch";
    EXPECT_FALSE(group->Owner().IsActiveSelf());
    EXPECT_FALSE(group->interactable);
    // An empty reference must do nothing rather than fail.
    SUtil::DisableCG({});
}

TEST_F(SUtilTest, AnIndexWrapsRoundEitherWay) {
    const std::vector list{'a', 'b', 'c'};
    // 7 is 1 past two rounds of 3, which gives b. For -1 the C++ remainder is -1 as well, so it
    // has to be brought up to 2, the c.
    for (const auto& [index, element] : {std::pair{7, 'b'}, {3, 'a'}, {-1, 'c'}}) {
        EXPECT_EQ(SUtil::Get(list, index), element) << index;
    }
    EXPECT_THROW(SUtil::Get(std::vector<int>(), 0), std::out_of_range);
}

}  // namespace
}  // namespace Zelmor
