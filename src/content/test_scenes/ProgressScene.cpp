/*
 * Puts two progress widgets on one board and drives them from the same buttons. Widgets holds a
 * reference to both and turns a press into one call on each, in the unit that the widget counts
 * in. Start comes first, since it gives the widgets their level and number of steps.
 */
#include "content/test_scenes/ProgressScene.h"

#include <fmt/core.h>

#include "content/menus/ProgressWidgets.h"
#include "content/test_scenes/Scenery.h"
#include "engine/canvas/text/Text.h"
#include "framework/values/CurrentLevel.h"
#include "ui/progress/FillImage.h"
#include "ui/progress/StepFeeder.h"
#include "ui/progress/UIGridManager.h"

namespace Zelmor {
namespace {

// The bar counts in fractions: kSteps steps of this size add up to 1.
constexpr float kStep = 1.0F / StepFeeder::kSteps;

/// Both widgets, side by side in what they are told.
struct Widgets {
    Ref<FillImage> bar;
    Ref<UIGridManager> grid;

    void Start() const {
        for (const Ref<UIProgression>& widget : {Ref<UIProgression>(bar), Ref<UIProgression>(grid)}) {
            widget->Init(CurrentLevel::Get(), StepFeeder::kSteps);
            widget->OnGameHasStarted(true);
        }
    }
    void Step(bool isPerfect) const {
        // Only the grid hears whether the step was perfect; the bar is given the same fraction
        // either way.
        bar->Increment(kStep);
        grid->Increment(isPerfect);
    }
    void Back() const {
        bar->DecrementProgression(kStep);
        grid->DecrementProgression(1);
    }
    void Win() const {
        bar->OnLevelCompleted(CurrentLevel::Get(), true, 0);
        grid->OnLevelCompleted(CurrentLevel::Get(), true, 0);
    }
};

}  // namespace

void BuildProgressScene() {
    Scenery::ButtonBoard board("PROGRESS");
    const Widgets widgets{
        AddPlainBar(Kit::AddNode(board.screen, "Plain Bar", Anchor::Top(520).Sized(1080, 300))),
        AddStepGrid(Kit::AddNode(board.screen, "Step Grid", Anchor::Top(860).Sized(1080, 300))),
    };
    // The lambdas copy the widgets' references, as the local goes away when this function returns.
    board.Add("Start", Theme::kGo).Add([widgets] { widgets.Start(); });
    board.Add("Step").Add([widgets] { widgets.Step(false); });
    board.Add("Perfect step").Add([widgets] { widgets.Step(true); });
    board.Add("Back").Add([widgets] { widgets.Back(); });
    board.Add("Win").Add([widgets] { widgets.Win(); });
    board.status->SetText("Start, then step");
    board.CoverInterface();
}

}  // namespace Zelmor
