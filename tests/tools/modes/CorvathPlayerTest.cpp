/*
 * Plays the ragdoll scene through scripted taps and direct calls, and checks how its player falls,
 * gets up, chooses clips and pushes. Each test calls Open first, because runner and animator are
 * empty until the scene has been launched. The taps go through the journey, while clip changes and
 * pushes are also set off straight on the runner.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "race/effects/AnimationManager.h"
#include "support/EngineTest.h"
#include "support/JourneyTest.h"
#include "tools/modes/CorvathPlayer.h"

namespace Zelmor {
namespace {

class CorvathPlayerTest : public JourneyTest {
protected:
    void Open() {
        Launch("--scene ragdoll");
        runner = World::FindFirst<Corvath::Player>();
        animator = runner->animationManager->animator;
    }

    Vector3 PlaceOf(std::string_view part) const { return runner->Owner().Find(part)->Position(); }

    Ref<Corvath::Player> runner;
    Ref<Animator> animator;
};

TEST_F(CorvathPlayerTest, FallsInOnePieceAndGetsUpAtItsCheckpointEvenAfterBeingDisabled) {
    Open();
    Do("tap Sprint; wait 0.5; tap Checkpoint; wait 0.5");
    const Vector3 checkpoint = runner->Owner().Position();
    const Vector3 head = PlaceOf("Head");
    // The distance between these two joints shows whether the body holds together: after the fall
    // it may differ by 0.03 at most.
    const float shin = glm::distance(PlaceOf("LeftHip"), PlaceOf("LeftKnee"));
    // Switching the player off and on must not lose the checkpoint that Respawn returns to below.
    runner->SetEnabled(false);
    runner->SetEnabled(true);

    Do("tap Sprint; wait 0.5; tap Fall; wait 4");
    EXPECT_NEAR(PlaceOf("Head").y, 0.5F, 0.15F);
    EXPECT_NEAR(glm::distance(PlaceOf("LeftHip"), PlaceOf("LeftKnee")), shin, 0.03F);

    Do("tap Respawn; wait 0.5");
    EXPECT_THAT(runner->Owner().Position(), IsNear(checkpoint));
    EXPECT_THAT(PlaceOf("Head"), IsNear(head, 0.2F));
}

TEST_F(CorvathPlayerTest, PlaysClipsInTurnFromTheStoredCountAndAtTheirPace) {
    Open();
    StoredSettings::SetInt("parkourCount", 1);
    // The second launch gives a player that starts from the stored count, so its first clip is
    // number 1, not 0.
    Open();
    const AnimationLists& clips = runner->animationManager->Clips();
    for (std::size_t turn = 1; turn < 4; ++turn) {
        runner->SetParkourAnim(0.5F);
        EXPECT_EQ(animator->StateName(), clips.PARKOUR_ANIMS[turn % clips.PARKOUR_ANIMS.size()]);
        // The clip is fitted into the given half second: one of 1.5 seconds plays at speed 3.
        EXPECT_FLOAT_EQ(animator->speed, 2 * animator->ClipLength(animator->StateName()));
    }

    // The number wraps and counts from 1: with four clips, 6 gives the second, at index 1.
    runner->Danse(Count(clips.DANCE_ANIM) + 2);
    animator->speed = 5;
    Do("wait 0.1");
    EXPECT_EQ(animator->StateName(), clips.DANCE_ANIM[1]);
    EXPECT_EQ(animator->speed, 1);
}

TEST_F(CorvathPlayerTest, SkipsEmptyClipLists) {
    Open();
    const std::string idle = animator->StateName();
    // The empty manager shares the real animator, so a clip started by any of the taps would show
    // as a changed state.
    runner->animationManager = SceneObject::CreateTemplate("No Clips")->AddComponent<AnimationManager>();
    runner->animationManager->animator = animator;
    Do("tap Sprint; tap Parkour; tap Dance; tap Respawn");
    EXPECT_EQ(animator->StateName(), idle);
}

TEST_F(CorvathPlayerTest, PushesOnlyWhenSomethingIsWithinItsInnerReach) {
    Open();
    const Ref<Rigidbody> crate = World::FindObject("Crate")->GetComponent<Rigidbody>();
    runner->DOFixedUpdate(kUp * 1.6F);
    EXPECT_LT(crate->Velocity().y, 0.5F);
    // The weak case comes first, since this push leaves the crate moving.
    runner->DOFixedUpdate(kUp);
    EXPECT_GT(crate->Velocity().y, 4);
}

}  // namespace
}  // namespace Zelmor
