/*
 * Checks what hiding and showing a panel does to its object, canvas and group, and that an element
 * remembers its first position. The panels are put together by hand, with no scene behind them.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "support/EngineTest.h"
#include "ui/panels/PanelElements.h"
#include "ui/panels/UIPanelContainer.h"

namespace Zelmor {
namespace {

using PanelBasesTest = EngineTest;

TEST_F(PanelBasesTest, HidingSwitchesOffOnlyTheGroupsObjectAndShowingBringsBothBack) {
    const auto panel = SceneObject::Create("Panel");
    const auto body = SceneObject::Create("Body");
    // The group sits on a child, so switching off its object can be told apart from switching off
    // the panel.
    body->SetParent(panel);
    const auto container = panel->AddComponent<UIPanelContainer>();
    container->canvas = panel->AddComponent<Canvas>();
    container->canvasGroup = body->AddComponent<CanvasGroup>();
    container->gameObject = panel;
    const CanvasGroup& group = *container->canvasGroup;

    container->Hide();
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_FALSE(body->IsActiveSelf());
    EXPECT_FALSE(container->canvas->IsEnabled());
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable || group.blocksRaycasts);

    // Visible at half alpha but closed to input: showing a panel does not have to open it to taps.
    container->Show(0.5F, false, false);
    EXPECT_TRUE(body->IsActiveSelf());
    EXPECT_TRUE(container->canvas->IsEnabled());
    EXPECT_EQ(group.alpha, 0.5F);
    EXPECT_FALSE(group.interactable || group.blocksRaycasts);

    // Show must also switch on a panel that was turned off from outside, and without arguments it
    // gives full alpha and input.
    panel->SetActive(false);
    container->Show();
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);
}

TEST_F(PanelBasesTest, AnElementRemembersOnlyWhereItFirstStood) {
    const auto saved = Spawn<SavePositionAwakeAndResetOnEnable>();
    saved->Owner().SetLocalPosition({1, 2, 3});
    saved->INIT();
    saved->Owner().SetLocalPosition({4, 5, 6});
    // The second call comes after a move and must leave the saved position as it is.
    saved->INIT();
    EXPECT_THAT(saved->localPosition, IsNear(Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace Zelmor
