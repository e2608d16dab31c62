/*
 * Launches levels, drives them with scripted steps and reads the in-race panel from the running
 * scene. One test follows the instruction and the logo up to the finger that starts the race. The
 * other interrupts the bonus banner's motion in several ways and compares its parts with the
 * places where they lay at rest.
 */
#include "content/Authored.h"
#include "content/framework/SharedValues.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"
#include "support/JourneyTest.h"
#include "ui/panels/PanelElements.h"
#include "ui/panels/UIBandeauSuccessGameOver.h"
#include "ui/panels/UIPanelInGame.h"
#include "ui/tutorials/UITutoContainer.h"

namespace Zelmor {
namespace {

using RacePanelTest = JourneyTest;

// Checks both switches, since an active object may still be invisible at alpha 0. The alpha of
// groups further up is not looked at.
bool IsSeen(const Ref<CanvasGroup>& group) {
    return group->Owner().IsActiveInHierarchy() && group->alpha > 0;
}

TEST_F(RacePanelTest, WithoutTheStartButtonAFingerStartsTheRaceAndTheHintAndLogoStayUntilThen) {
    // Without lessons in the level the instruction shows; the first level shows the start button all the same.
    for (const int level : {1, 3}) {
        SCOPED_TRACE(level);
        Launch(fmt::format("--level {} --portions wall_2 --flag NO_LEVEL_TUTO=1", level));
        // Set after the launch but before any scripted time runs.
        Authored<SharedValues>().useButtonStart->value = false;
        Do("until ready; wait 1");
        const Ref<UIPanelInGame> panel = World::FindFirst<UIPanelInGame>();
        EXPECT_EQ(std::ranges::count(Buttons(), "Start"), level == 1 ? 1 : 0);
        ASSERT_TRUE(panel->tutoContainer && panel->logo);
        EXPECT_TRUE(IsSeen(panel->tutoContainer->canvasGroup));
        EXPECT_TRUE(IsSeen(panel->logo->canvasGroup));

        // The finger stays down through the wait, so the phase is read before the release.
        Do("hold 0.5 0.6; wait 2");
        EXPECT_EQ(State()["phase"], "racing");
        Do("release; wait 1");
        EXPECT_FALSE(IsSeen(panel->logo->canvasGroup));
    }
}

TEST_F(RacePanelTest, TheBonusBannerComesHomeWhenItsMotionIsCut) {
    Launch("--level 3");
    Do("until ready");
    const Ref<UIPanelInGame> panel = World::FindFirst<UIPanelInGame>();
    const Ref<UIBandeauSuccessGameOver> banner = panel->uiBandeauStartBonusLevel;
    SceneObject& text = banner->text->Owner();
    SceneObject& reflections = *banner->reflectImagesParent;
    // Both homes are measured before the first play; read during the motion they would be useless
    // as a reference.
    const Vector3 textHome = text.LocalPosition();
    const Vector3 reflectionsHome = reflections.LocalPosition();

    const std::pair<const char*, Action> cuts[] = {
        {"its own", [&] { Tween::Kill(text), Tween::Kill(reflections); }},
        {"every tween", Tween::KillAll},
        {"the race's start", [&] { panel->OnGameHasStarted(true); }},
    };
    for (const auto& [name, cut] : cuts) {
        // One cut comes just after the beginning, one further into the motion. The six rounds
        // share one launch, so an offset left by one would show against the same homes.
        for (const char* after : {"wait 0.05", "wait 0.5"}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, after));
            panel->DOUIBonusLevelAnimATSTART(true);
            Do(after);
            cut();
            EXPECT_THAT(text.LocalPosition(), IsNear(textHome));
            EXPECT_THAT(reflections.LocalPosition(), IsNear(reflectionsHome));
        }
    }
    panel->DOUIBonusLevelAnimATSTART(true);
    // Left uncut, the motion ends at home by itself and the banner stays up until it is called
    // with false.
    Do("wait 1.5");
    EXPECT_THAT(text.LocalPosition(), IsNear(textHome));
    EXPECT_TRUE(banner->Owner().IsActiveInHierarchy());
    panel->DOUIBonusLevelAnimATSTART(false);
    EXPECT_FALSE(banner->Owner().IsActiveInHierarchy());
}

}  // namespace
}  // namespace Zelmor
