/*
 * Follows ladders from the first rung to the debris. Two tests ask the ladder code directly, for
 * its fall time and for what it touches. The rest share a track with twelve planks and a long open
 * run: they wait for the pack and, all but the last, climb some rungs and follow the racer and the
 * ladder from there. Climb leaves the finger down, so a release has to come before the next
 * ladder. Rungs are paid for from the pack, which makes the planks left a check on the ladder.
 */
#include <algorithm>
#include <iterator>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "race/GlobalVariables.h"
#include "race/RaceTest.h"
#include "race/planks/Plank.h"
#include "race/planks/Stick.h"
#include "rewards/quests/QuestsManager.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

class LadderTest : public RaceTest {
protected:
    /// Runs until the player carries the twelve planks at the start of a long, open track.
    void StartWithPlanks(const std::string& flags = "") {
        Start("planks_12,empty_8,empty_8,empty_8,empty_8,empty_8", "--opponents 0 " + flags);
        // The next statement goes through Instance, so a manager has to exist by then.
        if (!QuestsManager::Instance) SceneObject::Create("Quests")->AddComponent<QuestsManager>();
        QuestsManager::Instance->fed.Add([this](QuestType type, float value) {
            if (type == QuestType::MakeLadderXHeight) countedLadders.push_back(value);
        });
        RunUntil([] { return Planks() == 12; });
    }

    void RunUntilLanded() {
        // Both are asked for: the state says that the fall is over, the flag that the racer stands
        // on the track.
        RunUntil([] { return Runner().playerState == PLAYER_STATE::RUN && Runner().isGrounded; });
    }

    std::vector<float> countedLadders;
};

TEST(StickTest, ALongerLadderTakesLongerToFall) {
    struct Case {
        int rungs;
        float seconds, whenQuick;
    };
    // Quick falls take three quarters of the time, 0.9 to 0.675 and 1.5 to 1.125, except for a
    // single rung, which keeps its 0.25.
    for (const Case& fall : {Case{1, 0.25F, 0.25F}, {9, 0.9F, 0.675F}, {15, 1, 0.75F}, {25, 1.5F, 1.125F}}) {
        EXPECT_FLOAT_EQ(Stick::FallDuration(fall.rungs, false), fall.seconds);
        EXPECT_FLOAT_EQ(Stick::FallDuration(fall.rungs, true), fall.whenQuick);
    }
}

using LadderProbeTest = EngineTest;

TEST_F(LadderProbeTest, ALadderThatTouchesDangerAmongOtherThingsCrumbles) {
    const Ladder ladder = Ladder::Create(nullptr, kZero, kNoRotation, 0, 3);
    for (const float height : {1.0F, 2.0F, 3.0F}) ladder.currentStickChild->CreateChild("rung", kUp * height);
    // Both blocks sit in one spot around the middle rung. The ground one, made first, must neither
    // hide the danger nor count as track.
    for (const int layer : {Layers::Ground, Layers::Danger}) {
        const auto block = SceneObject::Create("Block");
        block->SetPosition(kUp * 2.0F);
        block->SetLayer(layer);
        block->AddComponent<BoxCollider>(kOne, kZero);
    }
    const Ladder::Touches touches = ladder.Probe(0.1F);
    EXPECT_TRUE(touches.danger);
    EXPECT_FALSE(touches.track);
}

TEST_F(LadderTest, TipsForwardWithItsRiderAndBursts) {
    StartWithPlanks();
    Climb(8);
    const float foot = Runner().totalDistance;
    EXPECT_NEAR(Runner().playerTransform->Position().y, 3.4, 0.4);

    Do("release; wait 0.2");
    EXPECT_EQ(Runner().playerState, PLAYER_STATE::FALL);
    RunUntil([] { return Runner().playerState == PLAYER_STATE::RUN; });
    // A ladder tipping over its foot lays its height out along the track, so about 3.4 up becomes
    // a similar distance ahead.
    EXPECT_NEAR(Runner().totalDistance - foot, 3.7, 0.5);
    EXPECT_EQ(Planks(), 4);
    ASSERT_EQ(Runner().CurrentLadder().RungCount(), 8);
    for (const Ref<SceneObject>& rung : Runner().CurrentLadder().Rungs()) {
        EXPECT_FALSE(rung->GetComponent<Rigidbody>()->IsKinematic());
    }
}

TEST_F(LadderTest, CountsOnceEvenWhenThePackRanOutBeforeTheLift) {
    StartWithPlanks();
    Climb(12);
    Do("release; wait 0.1");
    EXPECT_THAT(countedLadders, ElementsAre(12));

    RunUntilLanded();
    // With the pack empty, more taps must not report the old ladder again.
    Do("tap 0.5 0.5; wait 0.1; tap 0.5 0.5");
    EXPECT_THAT(countedLadders, ElementsAre(12));
}

TEST_F(LadderTest, ALaterTapDoesNotBoostAgain) {
    StartWithPlanks("--flag DESTROY_LADDER=1");
    Climb(12);
    Do("release; wait 0.1");
    RunUntilLanded();
    Do("wait 1");

    const float speed = Runner().currentSpeed;
    Do("tap 0.5 0.5; wait 0.1");
    EXPECT_NEAR(Runner().currentSpeed, speed, 0.001);
}

TEST_F(LadderTest, TheNextOneStartsAfterOneThatBrokeAtOnce) {
    StartWithPlanks();
    Climb(4);
    Runner().StopMoveUp(true);  // as a ceiling does: the rungs keep their planks, but not their bodies
    Do("release");
    RunUntilLanded();
    Climb(4);
    // The count starts over: 4, not the 8 of both ladders together.
    EXPECT_EQ(Runner().CurrentLadder().RungCount(), 4);
}

TEST_F(LadderTest, TheNextOneLeavesTheRungsOfTheLastWhereTheyLie) {
    StartWithPlanks();
    Climb(4);
    Do("release");
    RunUntilLanded();
    Do("wait 2");
    // Copied now, because after the next climb CurrentLadder gives the rungs of the new ladder.
    const std::vector<Ref<SceneObject>> debris(Runner().CurrentLadder().Rungs().begin(),
                                               Runner().CurrentLadder().Rungs().end());
    std::vector<Vector3> lying;
    std::ranges::transform(debris, std::back_inserter(lying), [](const auto& rung) { return rung->Position(); });

    Climb(4);
    EXPECT_EQ(Runner().CurrentLadder().RungCount(), 4);
    for (std::size_t index = 0; index < debris.size(); ++index) {
        EXPECT_LT(glm::distance(debris[index]->Position(), lying[index]), 0.05F);
        EXPECT_FALSE(debris[index]->GetComponent<Rigidbody>()->IsKinematic());
    }
}

TEST_F(LadderTest, FallsWhenTheGameLosesFocusButNotOnALiftInTheTutorial) {
    StartWithPlanks();
    Climb(6);
    GlobalVariables::SetIsInLiveTuto(true);
    Do("release; wait 0.2");
    // Outside the tutorial the same release has the racer falling within 0.2 seconds.
    EXPECT_EQ(Runner().playerState, PLAYER_STATE::MOVE_UP);

    Do("focus 0");
    EXPECT_EQ(Runner().playerState, PLAYER_STATE::FALL);
}

TEST_F(LadderTest, APlankKnockedOutOfThePackTakesThoseAboveIt) {
    StartWithPlanks();
    const auto carried = Runner().backPack->Owner().GetComponentsInChildren<Plank>();
    // Plank 3 lies one plank height straight above plank 0, so a layer holds three.
    const Vector3 rise = carried[3]->Owner().LocalPosition() - carried[0]->Owner().LocalPosition();
    EXPECT_LT(glm::distance(rise, kUp * carried[0]->PlankHeight()), 1e-4F);

    Runner().backPack->RemovePlank(*carried[4]);
    Do("wait 1");
    // Taking out index 4 drops 4 to 11 and keeps 0 to 3.
    EXPECT_EQ(Planks(), 4);
    EXPECT_LT(carried[11]->Owner().Position().y, 0.5F);
}

}  // namespace
}  // namespace Zelmor
