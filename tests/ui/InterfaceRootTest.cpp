#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/World.h"
#include "framework/values/Score.h"
#include "support/JourneyTest.h"
#include "ui/panels/UIPanelInGame.h"
#include "ui/progress/UIProgression.h"
#include "ui/progress/UITextBestScore.h"

namespace Zelmor {
namespace {

using InterfaceRootTest = JourneyTest;

TEST_F(InterfaceRootTest, ALossRaisesTheBestScoreAndAQuickRetryShowsItOverAFreshScore) {
    Launch("--level 3");
    Do("until ready; race idle");
    const int best = BestScore::value();
    EXPECT_GT(best, 0);
    EXPECT_EQ(Score::value(), 0);

    ASSERT_TRUE(driver->WaitUntil([this] { return std::ranges::count(Buttons(), "Retry") > 0; }, 3));
    Do("tap Retry; until ready; wait 0.5");
    EXPECT_EQ(World::FindFirst<UIPanelInGame>()->currentUiProgression->textScore->GetText(), "0");
    const Ref<UITextBestScore> label = World::FindFirst<UITextBestScore>();
    EXPECT_EQ(label->Owner().LocalScale().x, 1);
    EXPECT_EQ(label->canvasGroup->alpha, 1);
    EXPECT_EQ(label->textBestScore->GetText(), std::to_string(best));
}

}  // namespace
}  // namespace Zelmor
