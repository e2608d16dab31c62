/*
 * Checks when the start button hides and returns around the upgrade hint, and how far the replay
 * button steps the level back. The first test launches the game anew for each case and calls the
 * button's handlers directly. The second builds a replay button by hand on the running game's
 * canvas, with the switch that allows it turned on.
 */
#include "content/Authored.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/Basics.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/values/CurrentLevel.h"
#include "support/JourneyTest.h"
#include "ui/IMenuManager.h"
#include "ui/buttons/FadingButtons.h"
#include "ui/buttons/UIButtonStart.h"

namespace Zelmor {
namespace {

using FlowButtonsTest = JourneyTest;

TEST_F(FlowButtonsTest, TheStartButtonStepsAsideForAnUpgradeAndNeverComesBackDuringARace) {
    // At level 5 the hint hides the button, which is back within 10.5 seconds. At level 12 it
    // never leaves. Once a race has started it must stay hidden.
    const struct {
        int level;
        bool startsRace;
        bool shownAtOnce;
        bool shownLater;
    } cases[] = {{5, false, false, true}, {12, false, true, true}, {5, true, false, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("level {}{}", each.level, each.startsRace ? ", racing" : ""));
        Launch(fmt::format("--level {} --portions wall_2", each.level));
        Do("until ready; wait 0.5");
        const Ref<UIButtonStart> start = UIButtonStart::instance;
        start->OnShowUiHandUpgradeTuto();
        EXPECT_EQ(start->container->IsActiveSelf(), each.shownAtOnce);
        if (each.startsRace) {
            Authored<FlowChannels>().startClicked->Raise();
            Do("until racing");
            // Both of these calls could bring the button back, so both are tried while the race
            // runs.
            start->OnHideUiHandUpgradeTuto();
            start->OnAnimUpgradeCompleted();
        }
        // Long enough for a delayed return to show itself, wanted or not.
        Do("wait 10.5");
        EXPECT_EQ(start->container->IsActiveSelf(), each.shownLater);
    }
}

TEST_F(FlowButtonsTest, ReplayStepsBackOneLevelForEachShowing) {
    Launch("--level 8");
    Do("until ready");
    Ref<UIButtonReset> replay;
    World::Author([&] {
        const auto object = Kit::AddNode(IMenuManager::CANVAS()->Owner(), "Replay");
        replay = object->AddComponent<UIButtonReset>();
        replay->useResetButton = Resources::Create<GlobalBool>("Tests/useResetButton", true);
        replay->canvasGroup = object->AddComponent<CanvasGroup>();
        for (Ref<Image>* image : {&replay->imageOutline, &replay->imageMain, &replay->imageIcon}) {
            *image = Kit::AddImage(object, "Image", nullptr, Color{1, 1, 1, 1});
        }
    });
    // Lets the new button run its first frames before it is shown.
    Do("wait 0.1");

    replay->Show();
    replay->OnClicked();
    // A second click on the same showing does nothing, so level 8 becomes 7 and not 6. Show makes
    // the button ready for one more step.
    replay->OnClicked();
    EXPECT_EQ(CurrentLevel::Get(), 7);
    replay->Show();
    replay->OnClicked();
    EXPECT_EQ(CurrentLevel::Get(), 6);
}

}  // namespace
}  // namespace Zelmor
