/*
 * Draws strokes with scripted touches and counts the prisms made from them, each a MeshRenderer
 * beneath the pen. The fixture finds the pen afresh for each test, which may then change its
 * length limit.
 */
#include "curves/extrusion/ITXPolygonDrawingExtrusion.h"
#include "engine/geometry/Solids.h"
#include "engine/scene/World.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

class StrokesTest : public JourneyTest {
protected:
    void SetUp() override {
        Launch("--scene strokes");
        pen = World::FindFirst<TXPolygonDrawingExtrusion>();
    }

    void DrawTriangle() { Do("hold 0.3 0.4; hold 0.7 0.4; hold 0.5 0.65; release; wait 0.1"); }
    std::vector<Ref<MeshRenderer>> Prisms() const { return pen->Owner().GetComponentsInChildren<MeshRenderer>(); }

    Ref<TXPolygonDrawingExtrusion> pen;
};

TEST_F(StrokesTest, AStrokeBecomesAPrismThatTheNextTouchRemovesUnlessEachIsKept) {
    DrawTriangle();
    ASSERT_EQ(Count(Prisms()), 1);
    // A flat mesh has no volume and an inside-out one has the opposite sign, so both would fail.
    EXPECT_GT(SignedVolume(Prisms()[0]->mesh->Data()), 1);
    Do("tap 0.5 0.5; wait 0.1");
    EXPECT_TRUE(Prisms().empty());

    Do("tap Keep each");
    DrawTriangle();
    DrawTriangle();
    EXPECT_EQ(Count(Prisms()), 2);
}

TEST_F(StrokesTest, AStrokeEndsAtItsFullLengthOrAtTheBoardsEdge) {
    pen->maxLineLength = 4;
    // There is no release here: reaching the limit of 4 must end the stroke and build the prism by
    // itself.
    Do("hold 0.3 0.4; hold 0.7 0.4; hold 0.5 0.65");
    EXPECT_EQ(Count(Prisms()), 1);
    const std::vector<Vector3>& line = pen->lineRenderer->positions;
    float length = 0;
    for (int index = 1; index < Count(line); ++index) length += glm::distance(line[index - 1], line[index]);
    EXPECT_NEAR(length, 4, 1e-3F);

    pen->maxLineLength = 100;
    // A limit of 100 is out of reach, so it is the last point, beyond the board, that has to end
    // the stroke.
    Do("release; hold 0.3 0.4; hold 0.7 0.4; hold 0.5 0.65; hold 0.5 0.99");
    EXPECT_EQ(Count(Prisms()), 1);
}

}  // namespace
}  // namespace Zelmor
