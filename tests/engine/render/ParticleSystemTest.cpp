/*
 * Runs particle systems and a trail for a set number of frames or seconds, then checks how many
 * particles live and where they are. Time moves in steps of 1/60 s, so expected counts and
 * positions can be worked out by hand.
 */
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, EmitsItsBurstsAndItsRateThenDiesOutAndRestartsOnActivation) {
    const auto system = Spawn<ParticleSystem>();
    system->bursts = {{0, 5}, {0.5F, 7}};
    system->rate = 20;
    system->lifetime = {2};
    RunFrames(1);
    EXPECT_EQ(system->ParticleCount(), 5);
    RunSeconds(1.5F);
    // Both bursts and one second of the rate give 5 + 7 + 20 = 32: emission has ended by now, and
    // nothing is yet 2 s old. The last particles, born at about 1 s, are gone by 3.1 s.
    EXPECT_NEAR(system->ParticleCount(), 32, 1);
    RunSeconds(1.6F);
    EXPECT_FALSE(system->IsAnyAlive());

    system->Owner().SetActive(false);
    system->Owner().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, CountsAndStopsItsChildren) {
    const auto parent = Spawn<ParticleSystem>();
    const auto child = parent->Owner().CreateChild("Child")->AddComponent<ParticleSystem>();
    child->loops = true;
    child->rate = 30;
    RunSeconds(3);
    EXPECT_TRUE(parent->IsAnyAlive());
    // Stopping ends the child's emission too, but particles in the air live out their time, so the
    // parent still counts as alive half a second later.
    parent->Stop();
    RunSeconds(0.5F);
    EXPECT_TRUE(parent->IsAnyAlive());
    RunSeconds(0.6F);
    EXPECT_FALSE(parent->IsAnyAlive());
}

TEST_F(ParticleSystemTest, FliesInItsOwnSpaceAndOnItsOwnClockWithoutTouchingTheGamesRandomness) {
    const auto shoot = [](bool isLocal, bool isUnscaled) {
        const auto system = Spawn<ParticleSystem>();
        system->shape = {.direction = kForward, .spread = 0};
        system->gravity = {0, -8, 0};
        system->isLocal = isLocal;
        system->isUnscaled = isUnscaled;
        system->Emit(1);
        // Moved after the particle is out: a local particle goes along to x = 10, one in world
        // space stays at 0.
        system->Owner().SetPosition({10, 0, 0});
        return system;
    };
    // A copy of the shared stream; if a system drew from the original, the two would differ at the
    // end.
    RandomStream untouched = Random::Stream();
    Time::SetScale(0);
    const auto inWorld = shoot(false, true);
    const auto local = shoot(true, true);
    const auto paused = shoot(false, false);
    RunFrames(30);

    // In 30 frames, or 0.5 s, gravity gives -8 * 0.5 * 0.5 / 2 = -1 in y.
    EXPECT_THAT(inWorld->WorldBounds().Center(), IsNear(Vector3(0, -1, 1.5F), 0.05F));
    EXPECT_THAT(local->WorldBounds().Center(), IsNear(Vector3(10, -1, 1.5F), 0.05F));
    EXPECT_THAT(paused->WorldBounds().Center(), IsNear(kZero));
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

using TrailRendererTest = EngineTest;

TEST_F(TrailRendererTest, FollowsItsObjectAndFadesAwayBehindIt) {
    const auto trail = Spawn<TrailRenderer>();
    for (int frame = 1; frame <= 120; ++frame) {
        trail->Owner().SetPosition(kForward * static_cast<float>(frame) * 0.1F);
        RunFrames(1);
    }
    EXPECT_THAT(trail->positions.front(), IsNear(Vector3(0, 0, 12)));
    // The newest point comes first. At 0.1 a frame, a tail 3 behind is 30 frames old, so points
    // last 0.5 s and 0.6 s without emission empties the trail.
    EXPECT_THAT(trail->positions.back(), IsNear(Vector3(0, 0, 9), 0.35F));

    trail->isEmitting = false;
    RunSeconds(0.6F);
    EXPECT_TRUE(trail->WorldBounds().IsEmpty());
}

}  // namespace
}  // namespace Zelmor
