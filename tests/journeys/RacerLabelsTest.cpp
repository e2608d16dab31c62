/*
 * Checks the flag and nickname labels that float above the racers. One test counts them, sees them
 * hidden before the start, then changes the player's skin and expects the label to follow the new
 * player and face along the camera's view. The other switches the feature off and expects no
 * labels.
 */
#include "content/Authored.h"
#include "content/shop/Skins.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "names/FlagAndNicknameInGame.h"
#include "race/GameManager.h"
#include "race/racers/Player.h"
#include "support/EngineTest.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using RacerLabelsTest = JourneyTest;

TEST_F(RacerLabelsTest, EveryRacerHasOneAndThePlayersFollowsAChangeOfSkin) {
    Launch("--level 3 --opponents 3");
    Do("until ready; wait 1");
    const auto labels = World::FindAll<FlagAndNicknameInGame>();
    // Three opponents and the player.
    ASSERT_EQ(Count(labels), 4);
    for (const auto& label : labels) {
        EXPECT_THAT(label->nicknameText->GetText(), testing::StartsWith("<sprite name=\"flag-"));
        EXPECT_NE(label->nicknameText->PlainText(), "");
        EXPECT_FALSE(label->Owner().GetComponent<Canvas>()->IsEnabled()) << "hidden by the start screen";
    }

    const Ref<Player> before = GameManager::instance->GetPlayer();
    Authored<Skins>().forCoins.back()->SetIsUsed(true);
    Do("wait 0.1; tap 0.5 0.3; until racing; wait 2");
    // The old reference must be empty by now, which proves that the change of skin replaced the
    // Player object; otherwise the position check below would prove nothing about following a new
    // one.
    ASSERT_FALSE(before);
    const SceneObject& label = labels.front()->Owner();
    EXPECT_THAT(label.Position(),
                IsNear(GameManager::instance->GetPlayer()->playerTransform->Position() + kUp * 3.5F, 0.3F));
    EXPECT_THAT(label.Forward(), IsNear(Camera::Main()->Owner().Forward(), 0.05F));
    EXPECT_TRUE(label.GetComponent<Canvas>()->IsEnabled());
}

TEST_F(RacerLabelsTest, ThereAreNoneWithoutTheFlag) {
    Launch("--level 3 --flag FLAG_NICKNAME=0");
    Do("until ready; wait 1");
    EXPECT_TRUE(World::FindAll<FlagAndNicknameInGame>().empty());
}

}  // namespace
}  // namespace Zelmor
