/*
 * Finishes levels by script and checks what the win and loss panels offer. The first test changes
 * the coins and the reward switch from inside the level-completed event, so that the success panel
 * finds them when its own turn comes. The second raises the reason for a loss by hand, first with
 * its label in place and then without it.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/coins/CoinChannels.h"
#include "content/framework/FlowChannels.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/World.h"
#include "rewards/coins/RewardManager.h"
#include "support/JourneyTest.h"
#include "ui/IMenuManager.h"
#include "ui/panels/UIPanelGameOver.h"
#include "ui/panels/UIPanelSuccess.h"
#include "ui/tutorials/UITutoContainer.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;
using LevelEndPanelsTest = JourneyTest;

TEST_F(LevelEndPanelsTest, AWinOffersTheClaimOnlyForCoinsThatMayBeClaimed) {
    // The claim needs both coins and the reward switch: 17 coins with the switch off still give a
    // plain Next.
    const struct {
        int coins;
        bool useRewardManager;
        const char* shown;
        const char* notShown;
    } cases[] = {{0, true, "Next", "ClaimX5"}, {17, true, "ClaimX5", "Next"}, {17, false, "Next", "ClaimX5"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} coins, {}", each.coins, each.useRewardManager));
        Launch("--level 3 --opponents 0");
        Do("until ready");
        // Heard before the panel, which listened first.
        Listen(IMenuManager::instance->Owner(), Authored<FlowChannels>().levelCompletedEvent)
            .Add([each](int, bool, int) {
                World::FindFirst<UIPanelSuccess>()->AutoSpawnSuccess = false;
                Authored<CoinChannels>().useRewardManager->value = each.useRewardManager;
                // The coins are forced here so that the race's own earnings do not decide the
                // case.
                RewardManager::ForceCoinsEarned(each.coins);
            });
        Do("race tidy; wait 2.5");
        EXPECT_THAT(Buttons(), Contains(each.shown));
        EXPECT_THAT(Buttons(), Not(Contains(each.notShown)));

        // A second completion of the same level must not start the panel's entry again, which
        // would show in its scale.
        Authored<FlowChannels>().levelCompletedEvent->Raise(3, true, 0);
        EXPECT_EQ(World::FindFirst<UIPanelSuccess>()->panelParent->LocalScale().x, 1) << "it shows once a level";
    }
}

TEST_F(LevelEndPanelsTest, TheReasonForALossIsShownAsItComesAndSkippedOnceGone) {
    Launch("--level 3 --portions wall_2");
    Do("until ready");
    const Ref<UITutoContainer> reason = World::FindFirst<UIPanelGameOver>()->tutoGameOver;
    const auto& why = Authored<FlowChannels>().gameOverWhyEvent;
    why->Raise("killed");
    EXPECT_TRUE(reason->Owner().IsActiveSelf());
    EXPECT_EQ(reason->text->GetText(), "killed");
    // An empty reason hides the label again.
    why->Raise("");
    EXPECT_FALSE(reason->Owner().IsActiveSelf());

    Destroy(reason->Owner());
    // Gives the destruction time to happen, so the next reason finds no label.
    Do("wait 0.1");
    why->Raise("killed");
    Do("race idle; wait 2");
    // The panel must still reach its Retry button without the label.
    EXPECT_THAT(Buttons(), Contains("Retry"));
}

}  // namespace
}  // namespace Zelmor
