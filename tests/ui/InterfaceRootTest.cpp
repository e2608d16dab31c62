/*
 * Plays level 3 and checks what the interface shows for the best score, praise, combos and points.
 * Some steps go through taps and a scripted race, others call IMenuManager directly once the level
 * is ready. Labels are read as the player would see them, so a switched-off object counts as
 * showing nothing. The old-device and no-text switches belong to the menu manager and are set in
 * the middle of a test.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/World.h"
#include "framework/values/Score.h"
#include "support/JourneyTest.h"
#include "ui/IMenuManager.h"
#include "ui/effects/ITextScoreInGame.h"
#include "ui/panels/UIPanelInGame.h"
#include "ui/progress/UIProgression.h"
#include "ui/progress/UITextBestScore.h"

namespace Zelmor {
namespace {

using InterfaceRootTest = JourneyTest;

TEST_F(InterfaceRootTest, ALossRaisesTheBestScoreAndAQuickRetryShowsItOverAFreshScore) {
    Launch("--level 3");
    Do("until ready; race idle");
    // Read after the loss, since it is the loss that raises it; the running score is back at 0 by
    // then.
    const int best = BestScore::value();
    EXPECT_GT(best, 0);
    EXPECT_EQ(Score::value(), 0);

    ASSERT_TRUE(driver->WaitUntil([this] { return std::ranges::count(Buttons(), "Retry") > 0; }, 3));
    Do("tap Retry; until ready; wait 0.5");
    EXPECT_EQ(World::FindFirst<UIPanelInGame>()->currentUiProgression->textScore->GetText(), "0");
    const Ref<UITextBestScore> label = World::FindFirst<UITextBestScore>();
    // Full size and full alpha mean that the label is shown, not just filled with the right
    // number.
    EXPECT_EQ(label->Owner().LocalScale().x, 1);
    EXPECT_EQ(label->canvasGroup->alpha, 1);
    EXPECT_EQ(label->textBestScore->GetText(), std::to_string(best));
}

TEST_F(InterfaceRootTest, PraiseAndCombosShareOneLabelAndAnOldDeviceIsSparedOnlyTheShortPraise) {
    Launch("--level 3");
    Do("until ready");
    const Ref<Text> label = IMenuManager::instance->textComboCount;
    const auto shows = [&] { return label->Owner().IsActiveInHierarchy() ? label->GetText() : ""; };

    IMenuManager::instance->isOldDevice->value = true;
    IMenuManager::DOCongrats("GREAT");
    EXPECT_EQ(shows(), "");
    // The long praise gets through on the old device that has just swallowed the short one.
    IMenuManager::DOCongratsLONG("AMAZING");
    Do("wait 0.5");
    EXPECT_EQ(shows(), "AMAZING");
    Do("wait 2");
    EXPECT_EQ(shows(), "") << "it fades away";

    IMenuManager::instance->isOldDevice->value = false;
    IMenuManager::DOCongrats("GREAT");
    EXPECT_EQ(shows(), "GREAT");
    // The combo takes over the label while the praise is still on it.
    IMenuManager::AnimTextComboCount("x", 3);
    EXPECT_EQ(label->GetText(), "x3");
    // Each count starts the label at 1.25, and it must shrink back to 1 within 0.2 seconds.
    EXPECT_EQ(label->Owner().LocalScale().x, 1.25F);
    Do("wait 0.2");
    EXPECT_EQ(label->Owner().LocalScale().x, 1);
    // A count of 0 hides the label instead of writing x0.
    IMenuManager::AnimTextComboCount("x", 0);
    EXPECT_EQ(shows(), "");
}

TEST_F(InterfaceRootTest, PointsAddToTheScoreAndFloatUpUnlessTurnedOff) {
    Launch("--level 3");
    Do("until ready");
    std::vector<int> scores;
    IMenuManager::instance->onScoreUpdated.Add([&scores](int score) { scores.push_back(score); });
    const auto floating = [] {
        std::vector<std::string> shown;
        for (const auto& text : World::FindAll<ITextScoreInGame>()) {
            if (text->Owner().IsActiveInHierarchy()) shown.push_back(text->text->GetText());
        }
        return shown;
    };
    const int before = Score::value();

    IMenuManager::instance->OnAddPoint(5);
    EXPECT_THAT(floating(), testing::ElementsAre("+5"));
    IMenuManager::instance->NO_TEXT_SCORE->value = true;
    // Gives the first "+5" time to go, so that an empty list can only mean that no new text came
    // up.
    Do("wait 3");
    IMenuManager::instance->OnAddPoint(2);
    EXPECT_THAT(floating(), testing::IsEmpty());
    // Listeners are given the new total, not the points added, and hear it with the texts turned
    // off too.
    EXPECT_THAT(scores, testing::ElementsAre(before + 5, before + 7));
    EXPECT_EQ(Score::value(), before + 7);
}

}  // namespace
}  // namespace Zelmor
