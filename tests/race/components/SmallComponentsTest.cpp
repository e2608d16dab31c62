/*
 * Exercises three small parts of the race directly in the engine, with no journey through the
 * game. Objects are made by hand, time is run on by a set number of seconds where motion matters,
 * and the world or the part is then asked for the result.
 */
#include "engine/geometry/MeshBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "race/components/MeshTriangulatorIO.h"
#include "race/components/Motions.h"
#include "race/scenery/BackgroundManager.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using SmallComponentsTest = EngineTest;

TEST_F(SmallComponentsTest, AMeshBurstsIntoThreeTenthsOfItsTrianglesForFiveSeconds) {
    MeshBuilder mesh;
    // Three tenths of 101 is 30.3, so this count also shows that the fraction is dropped: 30
    // pieces.
    for (int triangle = 0; triangle < 101; ++triangle) mesh.AddTriangle(kZero, kUp, kRight);
    const auto whole = SceneObject::Create("Whole");
    whole->AddComponent<MeshRenderer>(mesh.Build(), Material::Lit());

    MeshTriangulatorIO::Triangulate(*whole);
    EXPECT_FALSE(whole->IsActiveSelf());
    EXPECT_EQ(Count(World::FindAll<Rigidbody>()), 30);
    RunSeconds(5.1F);
    EXPECT_FALSE(World::FindFirst<Rigidbody>());
}

TEST_F(SmallComponentsTest, AFlagSwingsUpOnce) {
    const auto cloth = SceneObject::Create("Cloth");
    const auto flag = Spawn<Flag>([&](Flag& it) {
        it.transformToAnimate = cloth;
        it.rotationHidded = 90;
    });
    EXPECT_EQ(cloth->LocalScale(), kZero);
    flag->SHOW();
    RunSeconds(0.6F);
    EXPECT_THAT(cloth->Up(), IsNear(kUp));

    // A size set by hand shows whether the second SHOW starts the swing over, which would change
    // it.
    cloth->SetLocalScale(2);
    flag->SHOW();
    EXPECT_EQ(cloth->LocalScale(), Vector3(2));
}

TEST_F(SmallComponentsTest, SkiesTakeTurnsByLevelOrByRunsOfLevels) {
    const auto manager = Resources::Create<BackgroundManager>("Backgrounds");
    manager->bonusLevel = Resources::Create<GlobalBool>("Bonus", true);
    manager->bonusTotalSteps = Resources::Create<GlobalInt>("Steps", 3);
    manager->skyboxes = {Material::Lit(), Material::Lit()};
    const auto turns = [&](int steps) {
        std::string order;
        for (int level = 1; level <= 7; ++level)
            order += manager->GetSkybox(level, steps) == manager->skyboxes[0] ? 'a' : 'b';
        return order;
    };
    EXPECT_EQ(turns(0), "abababa");
    // Runs of two: levels 1 and 2 get the first sky, 3 and 4 the second, 5 and 6 the first again.
    EXPECT_EQ(turns(2), "aabbaab");
    // A step count of -1 takes the run length from bonusTotalSteps, here 3.
    EXPECT_EQ(turns(-1), "aaabbba");
    manager->bonusTotalSteps->value = 0;
    EXPECT_EQ(turns(-1), "aaaaaaa");
}

}  // namespace
}  // namespace Zelmor
