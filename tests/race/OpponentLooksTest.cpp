/*
 * Makes sure that a player can tell the opponents' colours from their own. The rule for two
 * colours is tested first by itself, then over the computed opponent colours for many levels and
 * every skin, and last on the materials worn in a race, before and after the player changes skin.
 */
#include "engine/render/Renderer.h"
#include "framework/settings/IColorManager.h"
#include "items/skins/SkinManager.h"
#include "race/GlobalVariables.h"
#include "race/RaceTest.h"
#include "race/track/Level.h"

namespace Zelmor {
namespace {

class OpponentLooksTest : public RaceTest {
protected:
    /// Fails for each opponent of the level now played that looks like the player.
    static void ExpectNoneLikeThePlayer() {
        const Color player = Runner().playerRenderer->material->color;
        for (const auto& opponent : Race().Opponents()) {
            EXPECT_FALSE(GameManager::LookAlike(opponent->playerRenderer->material->color, player));
            // The opponent's track has a racer material of its own, which must differ from the
            // player's as well.
            EXPECT_FALSE(GameManager::LookAlike(opponent->level->RacerMaterial()->color, player));
        }
    }

    /// What the player wears at a level in this skin: its own suit, or the level's colour for the player.
    static Color SuitOf(const Skin& skin, int level) {
        const MaterialPtr& suit = skin.playerTemplate->playerRenderer->material;
        // Compared by identity, not by colour: a skin that uses the shared player material is
        // coloured by the level, while one with another material keeps that colour.
        if (suit != GlobalVariables::instance->playerMat) return suit->color;
        return GlobalVariables::colorManager()->GetColor(level, "player");
    }
};

TEST(LookAlikeTest, NearColoursLookAlikeAndOthersDoNot) {
    // Closeness in one channel is not enough. 0x7A5CFF and 0x9B5CFF differ only by 33 in red and
    // look alike; 0xFF4F5E and 0xFF6FCB share their red and differ by 32 in green, but by 109 in
    // blue, and do not.
    for (const auto& [first, second, alike] : {std::tuple{0xFF9F1C, 0xFF8A1F, true},
                                               {0x7A5CFF, 0x5A5FD9, true},
                                               {0x7A5CFF, 0x9B5CFF, true},
                                               {0xFF9F1C, 0x18C6A0, false},
                                               {0x7A5CFF, 0xB5733C, false},
                                               {0xFF4F5E, 0xFF6FCB, false}}) {
        EXPECT_EQ(GameManager::LookAlike(Color::Hex(first), Color::Hex(second)), alike) << std::hex << first;
    }
}

TEST_F(OpponentLooksTest, NoOpponentLooksLikeThePlayerAtAnyLevelInAnySkin) {
    Launch();
    Do("until ready");
    for (const Ref<Skin>& skin : SkinManager::Instance()->GetSkins([](const Skin&) { return true; })) {
        for (int level = 1; level <= 45; ++level) {
            const Color player = SuitOf(*skin, level);
            // These counts give 25 colours for a level, which are computed without a race being
            // launched for each.
            for (const int count : {1, 2, 3, 4, 5, 10}) {
                for (int index = 0; index < count; ++index) {
                    EXPECT_FALSE(GameManager::LookAlike(Race().OpponentColor(level, count, index, player), player))
                        << skin->_name << " at level " << level << ", opponent " << index << " of " << count;
                }
            }
        }
    }
}

TEST_F(OpponentLooksTest, OpponentsWearNoneOfThePlayersColoursInARace) {
    Launch("--level 18");
    Do("until ready");
    ExpectNoneLikeThePlayer();

    const auto likeAnOpponent = [](const Skin& skin) {
        return std::ranges::any_of(Race().Opponents(), [&](const Ref<Opponent>& opponent) {
            // The level must be the one launched above, since a suit in the shared material takes
            // its colour from the level.
            return GameManager::LookAlike(SuitOf(skin, 18), opponent->playerRenderer->material->color);
        });
    };
    const Ref<Skin> twin = SkinManager::Instance()->GetSkin(likeAnOpponent);
    // Without such a skin the check after the change could pass without having tried a clash, so
    // the test fails here instead.
    ASSERT_TRUE(twin) << "no skin to dress the player like an opponent";
    Race().UpdatePlayerSkin(twin, false);
    Do("wait 0.1");
    ExpectNoneLikeThePlayer();
}

}  // namespace
}  // namespace Zelmor
