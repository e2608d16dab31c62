/*
 * Checks the race's rules: how many opponents come, who wins, who wears the crown, and how the
 * camera stands. Most tests play a short track through the driver and then look at the race object
 * directly; some also call its methods to bring about a moment that would be hard to play. A
 * change of skin is tried both before the start and after the finish.
 */
#include "engine/render/Camera.h"
#include "race/GlobalVariables.h"
#include "race/RaceTest.h"
#include "race/camera/MainCameraParent.h"

namespace Zelmor {
namespace {

class GameManagerTest : public RaceTest {
protected:
    static void ChangeSkin() { Race().UpdatePlayerSkin(GlobalVariables::currentSkin(), false); }
};

TEST(OpponentCountTest, GrowsWithTheLevelUpToFive) {
    // The pairs sit on both sides of a step, as 15 and 16 or 120 and 121, and 500 shows that the
    // count stays at five.
    for (const auto& [level, count] : {std::pair{15, 1}, {16, 2}, {30, 2}, {31, 3}, {120, 4}, {121, 5}, {500, 5}}) {
        EXPECT_EQ(GameManager::GrowingOpponentCount(level), count) << level;
    }
}

TEST_F(GameManagerTest, TheFirstLevelIsRunAloneWhateverTheVariant) {
    Launch("--flag X3_OPPONENTS=1");
    EXPECT_EQ(Do("until ready; state")["racers"].size(), 1);
    Launch("--flag X3_OPPONENTS=1 --level 3");
    // The player and three opponents.
    EXPECT_EQ(Do("until ready; state")["racers"].size(), 4);
}

TEST_F(GameManagerTest, ASkinChangedBeforeTheStartRacesWithTheCamera) {
    Enter("planks_12,wall_2,planks_6", "--opponents 3");
    const Vector3 view = Camera::Main()->Owner().Position();
    ChangeSkin();
    Do("wait 0.1");
    EXPECT_LT(glm::distance(Camera::Main()->Owner().Position(), view), 0.01F);

    EXPECT_EQ(Do("race tidy")["phase"], "won");
    // The camera must hang on the runner that now races, not on one from before the change.
    EXPECT_EQ(Race().cameraParent->Owner().Parent(), Ref(Runner().Owner()));
}

TEST_F(GameManagerTest, ASkinChangedAfterTheFinishLeavesTheLevelItsWinner) {
    Start("planks_12", "--opponents 1");
    ASSERT_EQ(Do("race tidy")["phase"], "won");
    const Vector3 podium = Runner().playerTransform->Position();

    ChangeSkin();
    Do("wait 1");
    EXPECT_TRUE(Race().Winner() == Race().GetPlayer());
    EXPECT_TRUE(Runner().isWinner);
    // A winner already stands, so naming the opponent must not mark it as one.
    Race().SetWinner(Race().GetOpponent());
    EXPECT_FALSE(Race().GetOpponent()->isWinner);
    EXPECT_LT(glm::distance(Runner().playerTransform->Position(), podium), 0.01F);
}

TEST_F(GameManagerTest, TheCrownPassesToWhoeverLeads) {
    Start("planks_18,empty_8,empty_8,empty_8", "--opponents 1");
    const auto isOver = [](const PlayerBase& racer) {
        return glm::distance(Race().crown->Position(), racer.playerTransform->Position() + Race().crownOffset) < 0.5F;
    };
    RunTo(StartOf(1));
    EXPECT_TRUE(isOver(Runner()));
    // The climb lasts until the runner has 18 planks fewer, and by then the opponent must have
    // taken the lead.
    Climb(18);
    EXPECT_TRUE(isOver(*Race().GetOpponent()));
}

TEST_F(GameManagerTest, AScoreRaceIsLostOnlyToAHigherScore) {
    // An equal score, 7 against 7, is a win for the player.
    for (const auto& [rivalsScore, phase] : {std::pair{8, "lost"}, {7, "won"}}) {
        Start("empty_8", "--opponents 1");
        Runner().won = true;
        Race().OnPlayerFinished(Race().GetPlayer(), 7);
        // The player's finish alone decides nothing; the phase changes once the opponent has its
        // score too.
        EXPECT_EQ(State()["phase"], "racing");
        Race().OnPlayerFinished(Race().GetOpponent(), rivalsScore);
        EXPECT_EQ(State()["phase"], phase);
    }
}

TEST_F(GameManagerTest, TheCameraBacksOffOnlyOnScreensNarrowerThanNineBySixteen) {
    // At a width of 1080, nine by sixteen is 1920 high, so a height of 2340 gives 2340 / 1920 =
    // 1.21875. The last size is wider than that shape and keeps the scale of 1.
    for (const auto& [size, scale] : {std::pair{"1080x1920", 1.0F}, {"1080x2340", 1.21875F}, {"1536x2048", 1.0F}}) {
        Start("empty_8", std::string("--size ") + size);
        EXPECT_NEAR(Race().cameraParent->Owner().LocalScale().x, scale, 1e-4) << size;
    }
}

}  // namespace
}  // namespace Zelmor
