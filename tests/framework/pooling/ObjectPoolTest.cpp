/*
 * Checks a pool that belongs to its template: InitPool() fills it ahead of need,
 * GetPooledInstance() hands out a free instance or makes one, and ReturnToPool() or DespawnAll()
 * takes instances back. A fill may be spread over frames, run by a StaticRoutine object that the
 * pools share; its instances stay active until the fill ends.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "framework/components/StaticRoutine.h"
#include "framework/pooling/SelfReturning.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using Pooled = PooledTemplateBehaviour;

class ObjectPoolTest : public EngineTest {
protected:
    // The fields are set before InitPool(), since that call starts the fill from them.
    static Ref<Pooled> Paced(int total, int framesBetween = 2) {
        auto original = SceneObject::CreateTemplate("Thing")->AddComponent<Pooled>();
        original->prepoolTotal = total;
        original->frameBetweenSpawn = framesBetween;
        original->numOfInstanceWithNoWait = 1;
        original->InitPool({});
        return original;
    }

    static int ActiveCount(const Pooled& original) {
        return static_cast<int>(std::ranges::count_if(
            original.GetAllObjects(), [](const Ref<Pooled>& instance) { return instance->Owner().IsActiveSelf(); }));
    }
};

TEST_F(ObjectPoolTest, AnInstanceReturnedTwiceIsHandedOutOnce) {
    const auto original = Paced(0);
    const auto first = original->GetPooledInstance<Pooled>();
    first->ReturnToPool();
    first->ReturnToPool();
    EXPECT_EQ(original->GetPooledInstance<Pooled>(), first);
    // Were the double return to leave two entries, this second request would give the same
    // instance to two users.
    EXPECT_NE(original->GetPooledInstance<Pooled>(), first);
}

TEST_F(ObjectPoolTest, AnUnpacedFillIsMadeAtOnceAndHandsOutItsLastFirst) {
    const auto original = Paced(5, 0);
    const std::vector<Ref<Pooled>> made = original->GetAllObjects();
    ASSERT_EQ(Count(made), 5);
    EXPECT_EQ(ActiveCount(*original), 0);
    EXPECT_EQ(original->GetPooledInstance<Pooled>(), made.back());
    original->InitPool({});
    EXPECT_EQ(Count(original->GetAllObjects()), 5) << "A second set-up makes nothing";
}

TEST_F(ObjectPoolTest, APacedFillOutlastsAShorterOneOnTheSameHost) {
    Paced(3);
    const auto original = Paced(5);
    // Three are there at once and one more comes every two frames. The fill of 3 ends first and
    // must not stop this one.
    for (const int made : {3, 4, 5}) {
        EXPECT_EQ(ActiveCount(*original), made);
        RunFrames(2);
    }
    EXPECT_EQ(Count(original->GetAllObjects()), 5);
    EXPECT_EQ(ActiveCount(*original), 0);
    RunFrames(1);
    EXPECT_FALSE(World::FindFirst<StaticRoutine>());
}

TEST_F(ObjectPoolTest, DespawningLeavesWhatIsHiddenAndForgetsWhatIsDestroyed) {
    const auto original = Paced(0);
    const auto box = SceneObject::Create("Box");
    const auto hidden = original->GetPooledInstance<Pooled>(box, Keep::WorldPose);
    const auto shown = original->GetPooledInstance<Pooled>();
    // With two instances in use a third has to be made, and it is destroyed without being
    // returned: 3 - 1 leaves the 2 counted below.
    DestroyImmediate(original->GetPooledInstance<Pooled>()->Owner());
    // The instance stays switched on itself but is hidden through its parent, and DespawnAll()
    // passes it over.
    box->SetActive(false);
    original->DespawnAll();
    EXPECT_EQ(hidden->Owner().Parent(), box);
    EXPECT_FALSE(shown->Owner().IsActiveSelf());
    EXPECT_EQ(Count(original->GetAllObjects()), 2);
}

TEST_F(ObjectPoolTest, ADelayedEffectReturnsOnlyAfterItHasPlayed) {
    const auto original = SceneObject::CreateTemplate("Puff")->AddComponent<TXParticleSystem>();
    original->particleSystem = original->Owner().AddComponent<ParticleSystem>();
    original->particleSystem->startDelay = 1;
    original->particleSystem->rate = 20;
    original->InitPool({});
    const auto puff = original->GetPooledInstance<TXParticleSystem>();
    RunSeconds(0.9F);
    // There are no particles yet during the 1 s delay; that must not count as having finished.
    EXPECT_EQ(puff->particleSystem->ParticleCount(), 0);
    RunSeconds(1.5F);
    EXPECT_GT(puff->particleSystem->ParticleCount(), 0);
    RunSeconds(1);
    EXPECT_FALSE(puff->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace Zelmor
