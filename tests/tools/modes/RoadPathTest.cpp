/*
 * Builds roads from marker points and checks their length, the point at a given distance and the
 * stretch drawn by the line. RoadThrough gives each road its markers, precision and line inside
 * the Spawn callback. Distances are measured along the curve from the first marker.
 */
#include "engine/render/LineRenderer.h"
#include "support/EngineTest.h"
#include "tools/modes/RoadPath.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

class RoadPathTest : public EngineTest {
protected:
    static Ref<RoadPath> RoadThrough(const std::vector<Vector3>& markers, int precision = 10) {
        return Spawn<RoadPath>([&](RoadPath& road) {
            for (const Vector3& at : markers) road.Owner().CreateChild("Marker", at)->AddComponent<RoadPathPoint>();
            road.pathPrecision = precision;
            road.line = Spawn<LineRenderer>();
            road.line->material = Material::Unlit();
        });
    }
};

TEST_F(RoadPathTest, PassesThroughItsMarkersAndStopsAtItsEnds) {
    const auto road = RoadThrough({kZero, {0, 0, 4}, {4, 0, 4}});
    // The straight legs add up to 8; the curve is a little longer because it swings 0.25 to the
    // outside before the corner.
    EXPECT_NEAR(road->roadLength, 8.2F, 0.1F);
    EXPECT_THAT(road->GetPathPoint(-1), IsNear(kZero));
    EXPECT_THAT(road->GetPathPoint(road->roadLength / 4), IsNear(Vector3(-0.25F, 0, 2.25F)));
    EXPECT_THAT(road->GetPathPoint(road->roadLength / 2), IsNear(Vector3(0, 0, 4)));
    EXPECT_THAT(road->GetPathPoint(100), IsNear(Vector3(4, 0, 4)));
}

TEST_F(RoadPathTest, ShowsAStretchFromItsStartToTheLastStepBeforeItsEnd) {
    const auto road = RoadThrough({kZero, kForward * 5.0F, kForward * 10.0F});
    const LineRenderer& line = *road->line;
    const auto at = [](float z) { return IsNear(kForward * z); };
    road->UpdateLineRenderer(2.5F, 5, 1);
    // After the start come whole multiples of the step, so 2.5 is followed by 3 and 4, and the end
    // at 5 is left out.
    EXPECT_THAT(line.positions, ElementsAre(at(2.5F), at(3), at(4)));
    EXPECT_EQ(line.material->tiling, Vector2(6, 1));

    // No multiple of 1 lies between 3.2 and 3.8, and a single point makes no line.
    road->UpdateLineRenderer(3.2F, 3.8F, 1);
    EXPECT_FALSE(line.Owner().IsActiveSelf());

    road->UpdateLineRenderer(5, 11, 3);
    EXPECT_TRUE(line.Owner().IsActiveSelf());
    // The road is only 10 long, so the stretch to 11 is cut there and closes with the road's own
    // end.
    EXPECT_THAT(line.positions, ElementsAre(at(5), at(6), at(9), at(10)));

    // Added to 5, a step this small is lost in a float, so walking by it would never get to the
    // end.
    road->UpdateLineRenderer(5, 11, 1e-20F);
    EXPECT_THAT(line.positions, ElementsAre(at(5), at(10)));
}

TEST_F(RoadPathTest, WithoutAPortionOrSamplesItHasNoLength) {
    for (const auto& road : {RoadThrough({}), RoadThrough({kZero}), RoadThrough({kOne, kZero}, 0)}) {
        road->UpdateLineRenderer(-1, 1, 0.5F);
        EXPECT_EQ(road->roadLength, 0);
        EXPECT_EQ(road->GetPathPoint(0), kZero);
        EXPECT_FALSE(road->line->Owner().IsActiveSelf());
    }
}

}  // namespace
}  // namespace Zelmor
