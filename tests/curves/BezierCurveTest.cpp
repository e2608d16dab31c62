/*
 * Measures curves by arc length: sampling, lookup by distance, nearest points, and the objects
 * laid along them. Most curves here are straight along z, so a point's z is also its distance and
 * the expected numbers can be read off the node positions. A quarter circle and a closed loop
 * cover what a straight line cannot show.
 */
#include "curves/CurveFixture.h"
#include "curves/bezier/TemplateAlongCurve.h"

namespace Zelmor {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using BezierCurveTest = EngineTest;

auto AreNear(const std::vector<float>& expected) {
    return Pointwise(FloatNear(0.03F), expected);
}

std::vector<float> PlacesOf(const std::vector<BezierPoint>& samples) {
    std::vector<float> places;
    for (const BezierPoint& sample : samples) {
        // This holds only for a straight curve along z that starts at zero.
        EXPECT_NEAR(sample.realDistance, sample.globalPosition.z, 0.03F);
        places.push_back(sample.globalPosition.z);
    }
    return places;
}

TEST_F(BezierCurveTest, SamplesByArcLengthAcrossItsNodes) {
    const auto curve = StraightCurve({0, 2.5F, 5.2F});
    // The curve is 5.2 long. Whole steps end at 5 and the remainder is dropped, unless the second
    // argument asks for the end point, as in the next line. A list of steps is repeated: 1, 2, 1
    // lead to 1, 3 and 4, and the next 2 would overshoot.
    EXPECT_THAT(PlacesOf(curve->CurveExtract(1, false)), AreNear({0, 1, 2, 3, 4, 5}));
    EXPECT_THAT(PlacesOf(curve->CurveExtract(2, true)), AreNear({0, 2, 4, 5.2F}));
    EXPECT_THAT(PlacesOf(curve->CurveExtract({1, 2}, false)), AreNear({0, 1, 3, 4}));

    curve->bezierNodes()[1]->hardEdge = true;
    // Sampling starts afresh at a hard edge, so 2.5 itself becomes a sample and the steps count on
    // from there.
    EXPECT_THAT(PlacesOf(curve->CurveExtract(1, false)), AreNear({0, 1, 2, 2.5F, 3.5F, 4.5F}));
}

TEST(BezierGeometryTest, AnswersTheSmallQuestionsOfTheClosestPoint) {
    EXPECT_THAT(BezierCurve::GetNormal(kZero, kUp, kForward), IsNear(kRight));
    EXPECT_THAT(BezierCurve::GetNormal(kZero, kForward, kForward * 2.0F), IsNear(kZero));
    // The share is signed: a point behind the start gives a negative value instead of being held
    // at zero.
    for (const auto& [a, along] : {std::pair{Vector3(0, 0, 1), 0.25F}, {Vector3(0, 0, -1), -0.25F}, {kZero, 0.0F}}) {
        EXPECT_FLOAT_EQ(BezierCurve::GetPercentageAlong(a, kZero, Vector3(0, 0, 4)), along);
    }
    EXPECT_EQ(BezierCurve::GetPercentageAlong(kForward, kZero, kZero), 0);
    // The projection is onto the endless line, so a point beyond the second end is not pulled back
    // to it.
    EXPECT_THAT(BezierCurve::GetPoint({3, 2, 5}, kZero, kForward), IsNear({0, 0, 5}));
    EXPECT_THAT(BezierCurve::GetPoint({3, 2, 5}, kRight, kRight), IsNear(kRight));

    const CubicBezier arc{kZero, {0, 2, 1}, {3, 2, 4}, {4, 0, 4}};
    for (const float t : {-0.5F, 0.0F, 0.3F, 1.0F, 1.7F}) {
        EXPECT_THAT(BezierCurve::FastCubicBezier(arc.p0, arc.p1, arc.p2, arc.p3, t),
                    IsNear(arc.DeCasteljausAlgorithm(t), 1e-4F));
    }
}

TEST_F(BezierCurveTest, SurvivesStepsAndSegmentsOfNoLength) {
    const auto curve = StraightCurve({0, 4});
    // Each of these lists adds up to zero or less, so repeating it would not move along the curve.
    for (const std::vector<float>& steps : {std::vector<float>{}, {0}, {-1}, {1, -1}}) {
        EXPECT_THAT(curve->CurveExtract(steps, true), testing::IsEmpty());
    }
    // A single negative step is replaced rather than refused: 40 samples on a length of 4 mean one
    // about every 0.1.
    EXPECT_NEAR(Count(curve->CurveExtract(-1, false)), 40, 1);

    for (const auto& dot : {StraightCurve({3, 3}), StraightCurve({3})}) {
        EXPECT_THAT(dot->GetBezierPointAt(1).globalPosition, IsNear(kForward * 3.0F));
        EXPECT_FALSE(dot->GetClosestBezierPoint(kZero));
    }
}

TEST_F(BezierCurveTest, FindsPointsOnABendByDistanceAndByNearness) {
    constexpr float kRadius = 8;
    const Course bend{.length = kRadius * kPi / 2, .turn = 90};
    const auto curve = AddCurve(*SceneObject::Create("Holder"), bend.Nodes({0, bend.length}));
    curve->doStretch = true;

    for (const float distance : {0.0F, 1.234F, 6.3F, 12.0F}) {
        const BezierPoint point = curve->GetBezierPointAt(distance);
        EXPECT_THAT(point.globalPosition, IsNear(bend.PointAt(distance), 0.02F));
        EXPECT_THAT(point.globalPerpendicular, IsNear(bend.HeadingAt(distance) * kRight, 0.02F));
        // The offset is at right angles to the curve and its 2 units towards the centre are well
        // within the radius of 8, so the nearest point must be the one it started from.
        const Vector3 beside = point.globalPosition + point.globalPerpendicular * 2.0F + kUp;
        EXPECT_NEAR(curve->GetClosestBezierPoint(beside)->realDistance, distance, 0.03F);
    }
    // The quarter circle is about 12.57 long and ends at (8, 0, 8). A distance past that gives the
    // end, and so does a point straight ahead of it.
    EXPECT_THAT(curve->GetBezierPointAt(99).globalPosition, IsNear(Vector3(kRadius, 0, kRadius), 0.02F));
    EXPECT_NEAR(curve->GetClosestBezierPoint({30, 0, kRadius})->realDistance, bend.length, 0.03F);
}

TEST_F(BezierCurveTest, ALoopClosesAndARollTurnsTheNormal) {
    const auto curve = StraightCurve({0, 3, 5});
    curve->loop = true;
    curve->bezierNodes()[0]->roll = 90;
    EXPECT_THAT(curve->GetBezierPointAt(1).globalNormal, IsNear(-kRight));
    EXPECT_THAT(curve->realCurveLengths(), AreNear({3, 2, 5}));
    // The way is 3 + 2 to the last node, then 4 of the 5 units back to the start, which ends at z
    // = 1.
    EXPECT_THAT(curve->GetBezierPointAt(9).globalPosition, IsNear(kForward, 0.03F));
}

TEST_F(BezierCurveTest, LaysTemplatesByTheirSizes) {
    const auto curve = StraightCurve({0, 10});
    const auto lay = [&](float gap) {
        curve->shiftPosition.z = gap;
        curve->SpawnTemplates();
        std::vector<float> places;
        for (const auto& object : curve->spawnedTemplates()) places.push_back(object->Position().z);
        return places;
    };
    curve->spawnTemplateList = {Block(2), Block(4)};
    // Each advance is the gap plus the length of the block being laid: 1 + 4 leads from 1 to 6, 1
    // + 2 to 9, and another 5 would pass the end at 10.
    EXPECT_THAT(lay(1), AreNear({1, 6, 9}));
    EXPECT_THAT(lay(-3), testing::IsEmpty());  // such a row would never advance
}

TEST_F(BezierCurveTest, HoldsAnObjectBesideItAndWithinItsEnds) {
    const auto prop = Spawn<TemplateAlongCurve>();
    prop->bezierCurve = StraightCurve({0, 10});
    prop->Init(4, 2);
    prop->deltaXPosition = 1;
    // The shift is added to the 4 given to Init, and the sum is held within the curve: 5 stays, 24
    // becomes 10 and -16 becomes 0.
    for (const auto& [shift, z] : {std::pair{1.0F, 5.0F}, {20.0F, 10.0F}, {-20.0F, 0.0F}}) {
        prop->deltaZPosition = shift;
        prop->UpdateTemplatePosition();
        EXPECT_THAT(prop->Owner().Position(), IsNear(Vector3(1, 2, z), 0.03F));
    }
}

}  // namespace
}  // namespace Zelmor
