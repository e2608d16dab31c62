/*
 * Checks a panel that fades through its CanvasGroup: touches are accepted once the fade in has
 * ended and refused as soon as hiding begins.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "framework/components/View.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class Panel : public View<Panel> {};
using ViewTest = EngineTest;

TEST_F(ViewTest, TakesTouchesOnlyWhileFullyShown) {
    const auto panel = Spawn<Panel>([](Panel& made) { made.m_Group = made.Owner().AddComponent<CanvasGroup>(); });
    const CanvasGroup& group = *panel->m_Group;
    EXPECT_EQ(group.alpha, 0);
    Panel::Instance()->Show();
    // About half of the fade has run here, so the panel is visible but must not take touches yet.
    RunSeconds(0.15F);
    EXPECT_NEAR(group.alpha, 0.5F, 0.1F);
    EXPECT_FALSE(group.blocksRaycasts);
    RunSeconds(0.2F);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);

    panel->m_FadeOutDuration = 0;
    panel->Hide();
    EXPECT_FALSE(group.interactable);
    RunFrames(1);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(ViewTest, AViewStandsStillWhileTheGameIsPaused) {
    const auto panel = Spawn<Panel>([](Panel& made) { made.m_Group = made.Owner().AddComponent<CanvasGroup>(); });
    // With the time scale at 0 the frames run but the fade gets no time; Show() is not lost and
    // completes once the scale is back at 1.
    Time::SetScale(0);
    panel->Show();
    RunSeconds(1);
    EXPECT_EQ(panel->m_Group->alpha, 0);
    EXPECT_FALSE(panel->m_Group->interactable);
    Time::SetScale(1);
    RunSeconds(0.4F);
    EXPECT_TRUE(panel->m_Group->interactable);
}

}  // namespace
}  // namespace Zelmor
