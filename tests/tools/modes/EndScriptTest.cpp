/*
 * Lays the band of cubes with DOIT, then measures how DOExplosion throws them. The first call to
 * DOExplosion finds no cubes yet and must do no harm.
 */
#include <span>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "tools/modes/EndScript.h"

namespace Zelmor {
namespace {

using EndScriptTest = EngineTest;

TEST_F(EndScriptTest, LaysAChequeredBandAndThrowsWhatIsLeftOfItAwayFromThePlayer) {
    const auto band = Spawn<Astrivel::EndScript>();
    band->cubeWhite = Material::Lit(kWhite);
    band->cubeBlack = Material::Lit(kBlack);
    band->DOExplosion(kZero);
    band->DOIT();
    ASSERT_EQ(band->list.size(), 303);
    EXPECT_EQ(band->list[0]->Owner().Position(), Vector3(-50, 0, -1));
    EXPECT_EQ(band->list[0]->Owner().GetComponent<Renderer>()->material, band->cubeBlack);
    EXPECT_EQ(band->list[101]->Owner().GetComponent<Renderer>()->material, band->cubeWhite);

    // The destroyed cube keeps its place at index 0, so the mean skips it and divides by the 302
    // that are left.
    DestroyImmediate(band->list[0]->Owner());
    band->DOExplosion({0, 0, -1000});
    RunFrames(1);
    Vector3 mean = kZero;
    for (const auto& cube : std::span(band->list).subspan(1)) mean += cube->Velocity() / 302.0F;
    EXPECT_THAT(mean, IsNear(Vector3(1000, 650, 1000) / 60.0F, 2));
}

}  // namespace
}  // namespace Zelmor
