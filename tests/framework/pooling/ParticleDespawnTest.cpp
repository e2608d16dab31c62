/*
 * Checks when an effect is handed back to the pool manager: once its sparks are dead or never
 * came, but not if the effect itself is switched off first. The manager here just takes notes and
 * leaves the object active, so the tests can also see that it is handed over once.
 */
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "framework/pooling/ITXPoolManager.h"
#include "framework/pooling/ParticleDespawn.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

/// Notes what it is handed, and the frame.
class NotingPoolManager : public ITXPoolManager {
public:
    void Despawn(SceneObject& object) override { despawned.emplace_back(&object, Time::FrameCount()); }

    std::vector<std::pair<SceneObject*, std::int64_t>> despawned;
};

/// An effect whose sparks, on an object of their own below it, live a second.
class ParticleDespawnTest : public EngineTest {
protected:
    ParticleDespawnTest() {
        manager = Spawn<NotingPoolManager>();
        effect = SceneObject::Create("Effect");
        // Kept off while it is put together, so a test can still change the sparks before
        // switching it on.
        effect->SetActive(false);
        sparks = effect->CreateChild("Sparks")->AddComponent<ParticleSystem>();
        sparks->duration = 0.1F;
        // Five sparks at time 0, each living 1 s, so they are still there at 0.5 s.
        sparks->bursts = {{0, 5}};
        sparks->lifetime = {1};
        effect->AddComponent<ParticleDespawn>()->emitter = sparks;
    }

    Ref<NotingPoolManager> manager;
    Ref<SceneObject> effect;
    Ref<ParticleSystem> sparks;
};

TEST_F(ParticleDespawnTest, AnEffectIsHandedBackOnTheFrameItsStartDelayEndsIfNothingCameOfIt) {
    sparks->playsOnEnable = false;
    sparks->startDelay = 0.5F;
    const std::int64_t enabledAt = Time::FrameCount();
    effect->SetActive(true);
    RunSeconds(1);
    ASSERT_EQ(manager->despawned.size(), 1U);
    EXPECT_EQ(manager->despawned.front().first, effect.Get());
    // 0.5 s at 60 frames a second is 30 frames. With no sparks to wait for, the effect goes back
    // then and not a spark's lifetime later.
    EXPECT_EQ(manager->despawned.front().second, enabledAt + 30);
}

TEST_F(ParticleDespawnTest, AnEffectWhoseSparksAreSwitchedOffHasDiedAndIsHandedBack) {
    effect->SetActive(true);
    RunSeconds(0.5F);
    ASSERT_GT(sparks->ParticleCount(), 0);
    sparks->Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(manager->despawned.size(), 1U);
}

TEST_F(ParticleDespawnTest, AnEffectSwitchedOffBeforeItEndsIsClearedAndKept) {
    effect->SetActive(true);
    RunSeconds(0.5F);
    effect->SetActive(false);
    // Runs well past the 1 s lifetime, so a late hand-over would show.
    RunSeconds(2);
    EXPECT_TRUE(manager->despawned.empty());
}

}  // namespace
}  // namespace Zelmor
