/*
 * Builds levels under different options and checks them without running a race: which portions are
 * laid, where the path through them goes, which surroundings appear and which tall pieces are
 * hidden. The last test hands level data straight to the reader and expects an error that points
 * to the bad entry.
 */
#include "content/track/Track.h"
#include "engine/core/Errors.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFile.h"
#include "race/RaceTest.h"
#include "race/scenery/Background.h"
#include "race/scenery/StylizedWaterCameraFix.h"
#include "race/scenery/TrackClearing.h"
#include "race/track/Level.h"

namespace Zelmor {
namespace {

using LevelTest = RaceTest;

TEST_F(LevelTest, CornersFollowTheLevelAndTheWidthOfTheField) {
    for (const auto& [options, expected] : {std::pair{"--level 4 --opponents 1", "finish"},
                                            {"--level 6 --opponents 2", "corner_left"},
                                            {"--level 6 --opponents 3", "corner_left_wide"},
                                            {"--level 6 --opponents 5", "finish"},
                                            {"--level 6 --opponents 5 --flag CORNER_45=1", "corner_left_45"}}) {
        Launch(std::string("--portions corner_left ") + options);
        Do("until ready");
        // Portion 0 is the level's own, so the one asked for comes at index 1. Where the corner is
        // left out, the finish moves up into that place.
        EXPECT_THAT(Race().PlayerLevel()->portions()[1]->Owner().name,
                    testing::MatchesRegex(std::string(expected) + "(\\(.*)?"))
            << options;
    }
}

TEST_F(LevelTest, ItsPathRunsThroughTurnsAndSteps) {
    Enter("corner_right,step_up_3,empty_8");
    Level& level = *Race().PlayerLevel();
    const BezierPoint point = level.GetBezierPositionAt(StartOf(2) + 2);
    EXPECT_LT(glm::distance(point.globalPosition, Vector3(18, 3, 16)), 0.1F);
    EXPECT_EQ(point.currentPortionIndex, 3);

    // After the right turn the track runs along x, so 1 up and 1 along z is beside the path and
    // leaves the nearest point unchanged.
    const Vector3 nearby = point.globalPosition + Vector3(0, 1, 1);
    for (const int searchFrom : {-1, 2, 3}) {
        EXPECT_NEAR(level.GetClosestBezierPoint(nearby, searchFrom)->realDistance, StartOf(2) + 2, 0.05F);
    }
    // Started from 0, the search gets no further than portion 1, so a starting portion has to be
    // close to the true one. -1 needs no such guess.
    EXPECT_EQ(level.GetClosestBezierPoint(nearby, 0)->currentPortionIndex, 1);
}

TEST_F(LevelTest, EachDecorVariantHasItsOwnSurroundings) {
    const auto surroundings = [this](const std::string& flags) {
        Enter("empty_8", flags);
        return std::string(World::FindFirst<Background>() ? "scenery " : "") +
               (RenderSettings::Get().sky->texture ? "hills " : "") +
               std::to_string(World::FindAll<StylizedWaterCameraFix>().size()) + " sea";
    };
    EXPECT_EQ(surroundings(""), "scenery 1 sea");
    EXPECT_EQ(surroundings("--flag DECOR=0"), "1 sea");
    // DECOR_2 takes away both the hills and the sea that SKYBOX alone would show.
    EXPECT_EQ(surroundings("--flag DECOR_2=1 --flag SKYBOX=1"), "scenery 0 sea");
    EXPECT_EQ(surroundings("--flag SKYBOX=1"), "hills 1 sea");
}

TEST_F(LevelTest, NoTallSceneryStandsInTheWay) {
    Enter("booster,booster,corner_left,booster,booster");
    int hidden = 0;
    for (const auto& piece : World::FindFirst<TrackClearing>()->tallPieces) {
        const Vector3 nearest = Race().PlayerLevel()->GetClosestBezierPoint(piece->Position(), -1)->globalPosition;
        // Height is left out: a piece counts as near when it stands within 15 of the path as seen
        // from above.
        if (glm::length(ProjectOnPlane(piece->Position() - nearest, kUp)) > 15) continue;
        EXPECT_FALSE(piece->IsActiveSelf());
        ++hidden;
    }
    // Without a single piece near the track the loop would have checked nothing.
    EXPECT_GT(hidden, 0);
}

TEST_F(LevelTest, AnUnknownPortionIsReportedWithItsFileAndKey) {
    Enter("empty_4");
    // The second entry is the misspelt one; entries count from 0, so the message must say
    // portions[1].
    const DataNode file = DataFile::Parse(R"({"portions": ["wall_2", "wal_3"]})", "levels/normal/99.json");
    EXPECT_THAT([&] { ReadLevel("99", file); },
                testing::ThrowsMessage<StartupError>(
                    testing::AllOf(testing::HasSubstr("levels/normal/99.json"), testing::HasSubstr("portions[1]"))));
}

}  // namespace
}  // namespace Zelmor
