/*
 * Lays tiles along a spline and checks which are chosen, where the row ends and when it can be hit
 * by physics. Templates carry their index as material name, so Build can turn a finished row into
 * a string such as "01010". Both tilers make their visible tiles before their collision, so the
 * tests run further frames before they ask for solid ground.
 */
#include "content/track/Tiles.h"
#include "curves/CurveFixture.h"
#include "curves/tiling/MeshAlongSpline.h"
#include "engine/physics/Physics.h"
#include "framework/services/TXQuennet.h"

namespace Zelmor {
namespace {

class MeshAlongSplineTest : public EngineTest {
protected:
    /// Its templates are named "0", "1" and so on.
    static Ref<MeshAlongSplineV2> Tiler(float splineLength, const std::vector<float>& tileLengths) {
        const auto tiler = Spawn<MeshAlongSplineV2>();
        // The spline runs straight along z from zero, so the far bound of the last tile is the
        // length the row has used.
        tiler->Owner().AddComponent<Spline>(Course{.length = 1}.Nodes({0, splineLength}));
        for (const float length : tileLengths) {
            tiler->meshTemplate.push_back(Block(length, std::to_string(tiler->meshTemplate.size())));
        }
        return tiler;
    }

    static std::string Build(MeshAlongSplineV2& tiler) {
        tiler.FastInit(true);
        std::string row;
        for (const auto& tile : tiler.Tiles()) row += tile.renderer->material->name;
        return row;
    }

    static float EndOf(const SplineTiler& tiler) { return tiler.Tiles().back().renderer->WorldBounds().max.z; }
};

TEST_F(MeshAlongSplineTest, LaysTheTilesThatFitInTheOrderOfItsMode) {
    struct Case {
        TEMPLATE_MODE mode;
        float splineLength;
        std::vector<float> tileLengths;
        std::string row;
    };
    // A tile is laid only if it fits whole: 4 + 6 + 4 + 6 + 4 = 24 fits in 25, and another 6 does
    // not. YOYO turns round without repeating the end template. STARTEND keeps the first and last
    // for the ends and fills with the middle one, and gives nothing where no tile fits.
    for (const Case& test : std::vector<Case>{{TEMPLATE_MODE::ORDER, 25, {4, 6}, "01010"},
                                              {TEMPLATE_MODE::YOYO, 15, {2, 2, 2}, "0121012"},
                                              {TEMPLATE_MODE::STARTEND, 21, {5, 5, 5}, "0112"},
                                              {TEMPLATE_MODE::STARTEND, 3, {5, 5, 5}, ""},
                                              {TEMPLATE_MODE::ORDER, 10, {}, ""}}) {
        const auto tiler = Tiler(test.splineLength, test.tileLengths);
        tiler->templateMode = test.mode;
        tiler->stretchMeshes = true;
        EXPECT_EQ(Build(*tiler), test.row);
    }
}

TEST_F(MeshAlongSplineTest, OverlapsAndStretches) {
    const auto tiler = Tiler(19.5F, {5});
    // The overlap of 2 leaves an advance of 3 per tile. The fifth covers 12 to 17, and a sixth
    // would end at 20, past 19.5.
    tiler->meshShift = -2;
    EXPECT_EQ(Build(*tiler), "00000");
    EXPECT_NEAR(EndOf(*tiler), 17, 0.01F);

    tiler->stretchMeshes = true;
    EXPECT_EQ(Build(*tiler), "00000");
    // Stretching spreads the missing 2.5 over the same five tiles instead of adding one.
    EXPECT_NEAR(EndOf(*tiler), 19.5F, 0.01F);
}

TEST_F(MeshAlongSplineTest, BentTilesAreSolidAFrameLaterAndGoWithTheTiler) {
    constexpr int kLayer = 9;
    const Course bend{.length = 12, .turn = 90};
    const auto tiler = AddTiles(*SceneObject::Create("Portion"), "Row", bend.Nodes({0, bend.length}),
                                {.templates = {Block(1)}, .layer = kLayer, .tileLength = 1});
    const auto isSolidAt = [&](float distance) {
        // The ball starts 3 above the course and travels 5, so it passes through the surface. The
        // layer filter lets only the tiles answer.
        return Physics::SphereCast(bend.PointAt(distance) + kUp * 3.0F, 0.1F, -kUp, 5, {kLayer}).has_value();
    };
    tiler->FastInit(true);
    EXPECT_FALSE(isSolidAt(6));

    RunFrames(2);
    for (const float distance : {0.2F, 6.0F, 11.8F}) EXPECT_TRUE(isSolidAt(distance));
    // The course is 12 long, so nothing may lie at 13.
    EXPECT_FALSE(isSolidAt(13));

    tiler->SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(isSolidAt(6));
}

TEST_F(MeshAlongSplineTest, TheSimplerTilerWaitsForItsSplineAndIsSolidAFrameAfterItsTiles) {
    const auto sdk = SceneObject::Create("SDK");
    sdk->SetActive(false);
    TXQuennet::instance = sdk->AddComponent<TXQuennet>();
    // The tiler gives up on a spline that stays without shape for more than 100 frames, so shaping
    // it afterwards has no effect.
    for (const int framesUntilShaped : {0, 3, 101}) {
        SCOPED_TRACE(framesUntilShaped);
        const auto tiler = Spawn<MeshAlongSpline>([](MeshAlongSpline& fresh) {
            fresh.Owner().AddComponent<Spline>();
            fresh.meshTemplate = Block(1);
        });
        RunFrames(framesUntilShaped);
        tiler->Owner().GetComponent<Spline>()->SetNodes(Course{.length = 1}.Nodes({0, 6.5F}));
        RunFrames(1);
        if (framesUntilShaped > 100) {
            EXPECT_THAT(tiler->Tiles(), testing::IsEmpty());
            continue;
        }
        // Six whole tiles of 1 fit in 6.5.
        ASSERT_EQ(Count(tiler->Tiles()), 6);
        EXPECT_EQ(tiler->Tiles().back().collider->SharedMesh(), nullptr);
        RunFrames(1);
        for (const auto& tile : tiler->Tiles()) EXPECT_EQ(tile.collider->SharedMesh(), tile.renderer->mesh);
    }
    // The instance is shared by the whole program, so it is cleared before another test can meet
    // this one's object.
    TXQuennet::instance = nullptr;
}

}  // namespace
}  // namespace Zelmor
