/*
 * Checks the emoji that pops up above the player at the start and whenever the lead changes. The
 * tests either play a race or raise the rank and finish events themselves, then look at the sprite
 * shown and at its scale, where 0 means hidden and 1 fully grown.
 */
#include <algorithm>
#include <vector>

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/menus/MenuChannels.h"
#include "content/track/Finish.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "rewards/shortcuts/SmileyManager.h"
#include "support/EngineTest.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

class SmileysTest : public JourneyTest {
protected:
    static Ref<SmileyManager> Smiley() {
        const auto all = World::FindAll<SmileyManager>();
        // Null also when there are several, so asserting on the result checks that exactly one
        // exists.
        return all.size() == 1 ? all.front() : nullptr;
    }

    static bool Shows(const std::vector<SpritePtr>& sprites) {
        return std::ranges::count(sprites, Smiley()->SpriteRenderer->sprite) == 1;
    }

    static float Scale() { return Smiley()->AnimatedTr->LocalScale().x; }
};

TEST_F(SmileysTest, TheStartPopsAnEmojiAboveThePlayerThatFacesTheCameraAndGoesAfterTwoSeconds) {
    Launch("--level 3");
    Do("until ready; wait 1");
    ASSERT_TRUE(Smiley());
    EXPECT_EQ(Scale(), 0);
    Do("tap 0.5 0.3; until racing; wait 0.4");
    EXPECT_TRUE(Shows(Smiley()->Config->GameStartedSmileys));
    EXPECT_NEAR(Scale(), 1, 0.01F);
    const Vector3 fromCamera = Smiley()->AnimatedTr->Position() - Camera::Main()->Owner().Position();
    // The emoji's forward must point along the line from the camera to it, that is, away from the
    // viewer.
    EXPECT_THAT(Smiley()->AnimatedTr->Forward(), IsNear(glm::normalize(fromCamera), 0.05F));
    Do("wait 2.5");
    EXPECT_EQ(Scale(), 0);
}

TEST_F(SmileysTest, ARaceWhereTheLeadChangesEndsOnALeadEmoji) {
    Launch("--level 3 --opponents 3");
    Do("until ready");
    std::vector<int> ranks;
    // An object made just to own the listener, which records each new rank during the race.
    const auto watcher = SceneObject::Create("Watcher");
    Listen(watcher, Authored<MenuChannels>().playerRankChanged).Add([&ranks](int rank) { ranks.push_back(rank); });
    Do("race sloppy");
    ASSERT_FALSE(ranks.empty()) << "the lead never changed";
    const SmileyConfig& config = *Smiley()->Config;
    EXPECT_TRUE(Shows(config.PlayerGetFirstSmileys) || Shows(config.OpponentGetFirstSmileys));
}

TEST_F(SmileysTest, ANewLeaderCutsThePopShortAndAnOpponentAfterThePlayerAtTheLineGivesNone) {
    Launch("--level 3");
    // Stops at 0.25 seconds, while the starting pop is still under way, so that the new leader
    // interrupts it.
    Do("until ready; tap 0.5 0.3; until racing; wait 0.25");
    const SmileyConfig& config = *Smiley()->Config;

    Authored<MenuChannels>().playerRankChanged->Raise(2);
    EXPECT_TRUE(Shows(config.OpponentGetFirstSmileys));
    EXPECT_EQ(Scale(), 0) << "it starts again from nothing";
    Do("wait 0.4");
    EXPECT_NEAR(Scale(), 1, 0.01F);

    const auto& finish = Authored<FinishChannels>().enteringFinishLine;
    Authored<MenuChannels>().playerRankChanged->Raise(1);
    EXPECT_TRUE(Shows(config.PlayerGetFirstSmileys));
    finish->Raise(true);
    finish->Raise(false);
    EXPECT_TRUE(Shows(config.PlayerGetFirstSmileys));
    // Once the player has crossed the line, neither an opponent's finish nor a later change of
    // rank may replace the winning emoji.
    Authored<MenuChannels>().playerRankChanged->Raise(3);
    EXPECT_TRUE(Shows(config.PlayerGetFirstSmileys));
}

}  // namespace
}  // namespace Zelmor
