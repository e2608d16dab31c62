/*
 * Runs belts of parts along a curve and checks how they travel, wrap round, scale, ripple and
 * hide. Belt configures a treadmill while it is being spawned, so its row is ready when the test
 * receives it. Run pairs a frame with a call to DoUpdate, which moves the parts. The list of parts
 * is kept in order along the belt, so a part that wraps changes its index, and tests hold on to
 * the part itself to follow it.
 */
#include "curves/CurveFixture.h"
#include "curves/conveyor/Treadmill.h"
#include "engine/physics/Rigidbody.h"

namespace Zelmor {
namespace {

class TreadmillTest : public EngineTest {
protected:
    /// Ten long, with a part every two units.
    static Ref<Treadmill> Belt(const std::function<void(Treadmill&)>& configure) {
        return Spawn<Treadmill>([&](Treadmill& belt) {
            belt.bezierCurve = StraightCurve({0, 10.5F});
            belt.meshTemplate = {Block(1)};
            configure(belt);
        });
    }

    void Run(Treadmill& belt, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The frame goes first so that time has passed before the belt moves by it.
            RunFrames(1);
            belt.DoUpdate();
        }
    }
};

TEST_F(TreadmillTest, APartThatLeavesComesBackInAtTheOtherEnd) {
    for (const float speed : {2.0F, -2.0F}) {
        const auto belt = Belt([=](Treadmill& it) {
            it.doAnimation = true;
            it.AnimationSpeed = speed;
        });
        // This has to be a copy, because wrapping reorders the belt's own list.
        const auto before = belt->treadmillPartsList();
        ASSERT_EQ(Count(before), 4);
        const float middle = before[2]->Owner().Position().z;

        Run(*belt, 15);  // half a place
        // Speed counts places, not units: 15 frames at 2 give half a place, and a place is two
        // units, so the part moves by 1.
        EXPECT_NEAR(before[2]->Owner().Position().z - middle, speed / 2, 0.2F);

        Run(*belt, 20);
        const auto& after = belt->treadmillPartsList();
        // After 35 frames the belt has gone about 1.17 places, so exactly one part has wrapped.
        // Forwards it is the last that comes to the front, backwards the first that goes to the
        // back.
        EXPECT_EQ(speed > 0 ? after.front() : after.back(), speed > 0 ? before.back() : before.front());
    }
}

TEST_F(TreadmillTest, ABodyOnTheBeltIsMovedOnFromWhereItStands) {
    const auto slat = Block(1);
    slat->AddComponent<BoxCollider>();
    slat->AddComponent<Rigidbody>()->SetKinematic(true);
    slat->AddComponent<TreadmillPart>()->rigidbody = slat->GetComponent<Rigidbody>();
    for (const float speed : {2.0F, -2.0F}) {
        const auto belt = Belt([&](Treadmill& it) {
            it.meshTemplate = {slat};
            it.doAnimation = true;
            it.AnimationSpeed = speed;
        });
        float farthest = 0;
        for (int frame = 0; frame < 70; ++frame) {
            RunFrames(1);
            std::vector<std::pair<Ref<TreadmillPart>, Vector3>> before;
            // Positions are taken after the frame and before the update, so only the belt's own
            // move is measured.
            for (const auto& part : belt->treadmillPartsList()) before.emplace_back(part, part->Owner().Position());
            belt->DoUpdate();
            const auto& entering = speed > 0 ? belt->treadmillPartsList().front() : belt->treadmillPartsList().back();
            for (const auto& [part, position] : before) {
                // The part at the entry is left out because it may just have jumped the whole
                // length of the belt. The others move about 0.07 per update, well under the limit
                // of 0.2.
                if (part != entering) farthest = std::max(farthest, glm::distance(part->Owner().Position(), position));
            }
        }
        EXPECT_LT(farthest, 0.2F) << speed;
    }
}

TEST_F(TreadmillTest, APartKeepsItsOwnSizeAlongTheRow) {
    const auto tall = Block(1);
    tall->SetLocalScale({1, 2, 1});
    const auto belt = Belt([&](Treadmill& it) {
        it.meshTemplate.push_back(tall);
        it.doAnimation = true;
        it.scaleAtStartEnd = {0.5F, 0.5F, 0.5F};
        it.scaleTimeRatio = 2;  // longer than the first place, which is all the growing there is
    });
    // A reference, unlike a copy, shows the new order after the belt has run.
    const auto& parts = belt->treadmillPartsList();
    ASSERT_EQ(Count(parts), 4);
    const Ref<TreadmillPart> second = parts[1];
    EXPECT_EQ(second->Owner().LocalScale().y, 2);

    Run(*belt, 70);  // a little more than one place
    // One place further on, the second part has become the third, and its height of 2 must survive
    // the scaling at the ends.
    ASSERT_EQ(parts[2], second);
    EXPECT_EQ(second->Owner().LocalScale().y, 2);
    EXPECT_EQ(parts[1]->Owner().LocalScale(), kOne);
    // About 0.17 of a place has been covered since it entered, so the scale is 0.5 + 0.5 x 0.17,
    // or 0.58.
    EXPECT_NEAR(parts.front()->Owner().LocalScale().x, 0.58F, 0.05F);  // on its way in
}

TEST_F(TreadmillTest, ARandomRowReseedsTheSharedGeneratorByItsShape) {
    const auto build = [](int earlierDraws) {
        for (int draw = 0; draw < earlierDraws; ++draw) Random::Value();
        const auto belt = Belt([](Treadmill& it) {
            it.templateMode = TEMPLATE_MODE::RANDOM;
            it.meshTemplate = {Block(1, "a"), Block(1, "b"), Block(1, "c")};
        });
        std::string row;
        for (const auto& part : belt->treadmillPartsList()) {
            row += part->Owner().GetComponent<MeshRenderer>()->material->name;
        }
        // The draw after the build is compared as well: it can agree after 0 and 5 earlier draws
        // only if building the row sets the seed.
        return std::pair{row, Random::Int(0, 1000)};
    };
    EXPECT_EQ(build(0), build(5));
}

TEST_F(TreadmillTest, HidesPartsByItsPattern) {
    for (const auto& [pattern, expected] :
         {std::pair{"1,1,0", "11011"}, {"1.0", "10101"}, {"1, 1", "10101"}, {"", "00000"}}) {
        const std::string list = pattern;
        const auto belt = Belt([&](Treadmill& it) { it.hideObjectList = list; });
        std::string shown;
        for (const auto& part : belt->treadmillPartsList()) shown += part->Owner().IsActiveSelf() ? '1' : '0';
        EXPECT_EQ(shown, expected) << pattern;
    }
}

TEST_F(TreadmillTest, AWaveRipplesPartsInPlace) {
    const auto belt = Belt([](Treadmill& it) {
        it.bezierCurve->Owner().SetEulerAngles({0, 90, 0});
        it.doWaveAnimation = true;
        // Without a length the phase does not depend on the place, so time alone moves the part.
        it.waveLength = 0;
        it.waveSpeed = 90;
    });
    const SceneObject& part = belt->treadmillPartsList()[2]->Owner();
    const Vector3 rest = part.Position();
    Run(*belt, 61);
    // At 90 degrees a second the 61 frames bring the wave to its peak, where a frame more or less
    // changes the height by less than the tolerance.
    EXPECT_THAT(part.Position(), IsNear(rest - kUp, 0.02F));
}

TEST_F(TreadmillTest, AScaledBeltKeepsItsWaveInStepWithTheTrack) {
    const auto onScaledBelt = [](bool isWaving) {
        return Belt([=](Treadmill& it) {
            it.Owner().SetLocalScale(2);
            it.bezierCurve->Owner().SetEulerAngles({0, 90, 0});
            it.doWaveAnimation = isWaving;
            // Four units in the world are two of the scaled belt's own, and 2 x 45 gives the 90
            // degrees.
            it.waveLength = 45;  // a quarter turn at the second part, four units along
            it.waveSpeed = 0;
        });
    };
    const Vector3 rest = onScaledBelt(false)->treadmillPartsList()[1]->Owner().Position();
    const Vector3 waved = onScaledBelt(true)->treadmillPartsList()[1]->Owner().Position();
    // The drop of one unit is scaled with the belt and becomes two.
    EXPECT_THAT(waved, IsNear(rest - kUp * 2.0F, 0.02F));
}

TEST_F(TreadmillTest, ARowThatCannotAdvanceHasNoParts) {
    // A part is 1 long, so a gap of -1 gives an advance of 0 and a gap of -5 one of -4. Such a row
    // would not reach the end, and updating the empty belt must still work.
    for (const float gap : {-1.0F, -5.0F}) {
        const auto belt = Belt([=](Treadmill& it) {
            it.spawnDist = gap;
            it.doAnimation = true;
        });
        Run(*belt, 2);
        EXPECT_THAT(belt->treadmillPartsList(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Zelmor
