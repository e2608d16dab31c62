/*
 * Runs level 3 once for each progress widget type, from launch to the next level. Each pass checks
 * that the right bar is visible, whether the panel keeps its plain fill image, and how score and
 * steps are written, then wins the race and moves on.
 */
#include <regex>

#include "engine/canvas/text/Text.h"
#include "engine/scene/World.h"
#include "framework/values/Score.h"
#include "support/JourneyTest.h"
#include "ui/panels/UIPanelInGame.h"
#include "ui/progress/FillImage.h"
#include "ui/progress/UIProgression.h"

namespace Zelmor {
namespace {

using ProgressWidgetTypesTest = JourneyTest;

// The whole text must match: "3/10" and "10/10" count as steps, "0/10" and "3/100" do not.
bool ShowsSteps(const std::vector<std::string>& texts) {
    return std::ranges::any_of(
        texts, [](const std::string& text) { return std::regex_match(text, std::regex("[1-9]\\d*/10")); });
}

TEST_F(ProgressWidgetTypesTest, EachWidgetTheSettingsChooseShowsAWholeLevel) {
    // NOTHING still has the plain bar's object and image; only the bar's container is inactive.
    const struct {
        const char* type;
        const char* widget;
        bool showsBar;
        bool keepsPlainBar;
    } cases[] = {{"BAR", "Plain Bar", true, true},
                 {"BAR_RACE", "Race Bar", true, true},
                 {"BAR_ICON", "Icon Bar", true, false},
                 {"GRIDS", "Step Grid", true, false},
                 {"NOTHING", "Plain Bar", false, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        Launch(fmt::format("--level 3 --progress-widget {}", test.type));
        Do("until ready");
        const Ref<SceneObject> widget = World::FindObject(test.widget);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->GetComponent<UIProgression>()->containerBar->IsActiveInHierarchy(), test.showsBar);
        const Ref<UIPanelInGame> panel = World::FindFirst<UIPanelInGame>();
        EXPECT_EQ(static_cast<bool>(panel->fillImage), test.keepsPlainBar);

        // The score is raised and the panel refreshed by hand, so the text can be checked before
        // the race.
        Score::SetValue(Score::value() + 5);
        panel->OnScoreUpdated();
        const std::string written = panel->currentUiProgression->textScore->GetText();
        EXPECT_EQ(written == std::to_string(Score::value()), test.showsBar) << "with no bar, the score stays unwritten";
        // Takes the five points back, so the race starts from an untouched score.
        Score::SetValue(Score::value() - 5);

        EXPECT_EQ(Do("race tidy")["phase"], "won");
        EXPECT_EQ(ShowsSteps(Texts()), std::string_view(test.type) == "BAR_ICON") << "only the icon bar counts steps";
        EXPECT_EQ(Do("advance; state")["level"], 4);
        Quit();
    }
}

}  // namespace
}  // namespace Zelmor
