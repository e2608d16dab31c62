/*
 * Opens the world map at a chosen level and checks its markers and the links between them. Both
 * tests read the theme that the level manager holds at that moment, so the same helpers serve
 * before and after the map changes groups.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "framework/world_map/IWorldLevelManager.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

class WorldMapTest : public JourneyTest {
protected:
    static IWorldMapTheme& Theme() { return *World::FindFirst<IWorldLevelManager>()->currentTheme; }

    /// The current level in brackets, locked ones after a dash.
    static std::string Markers() {
        std::string text;
        for (const auto& marker : Theme().levels) {
            const IThemeData& state = marker->myData;
            // The current level is tested before the locked ones, and only open levels bring a
            // space: 7 open, 8 current and 9 locked would give "7 [8]-9".
            text += fmt::format(fmt::runtime(state.isCurrent ? "[{}]" : state.isLocked ? "-{}" : "{} "), marker->level);
        }
        return text;
    }
};

TEST_F(WorldMapTest, TheNinthLevelOpensTheSecondGroup) {
    Launch("--scene world-map --level 8");
    Do("wait 1");
    EXPECT_EQ(Markers(), "1 2 3 4 5 6 7 [8]");
    const std::string firstTheme = Theme().Owner().name;

    Do("tap Play; wait 1");
    EXPECT_EQ(Markers(), "[9]-10-11-12-13-14-15-16");
    EXPECT_NE(Theme().Owner().name, firstTheme);
}

TEST_F(WorldMapTest, LinksReachTheNextMarkerAndAreLitAsFarAsThePlayerHasCome) {
    Launch("--scene world-map --level 3");
    Do("wait 0.1");
    for (const auto& marker : Theme().levels) {
        // Level 8 ends its group, so its link is hidden.
        ASSERT_EQ(marker->betweenLevel->IsActiveSelf(), marker->level < 8);
        if (!marker->after) continue;
        EXPECT_LT(glm::distance(marker->betweenLevel->TransformPoint(kRight), marker->after->Owner().Position()),
                  1e-3F);
        // At level 3 the links that leave levels 1 and 2 are lit, and those from 3 onward are not.
        EXPECT_EQ(marker->rendererBetweenObstacle->material == Theme().matCompleted, marker->level < 3);
    }
}

}  // namespace
}  // namespace Zelmor
