/*
 * Hides and shows a plain button and checks that it stops taking taps at once but stays active
 * until its fade is over.
 */
#include "engine/canvas/CanvasGroup.h"
#include "support/EngineTest.h"
#include "ui/buttons/UIButtonAbstract.h"

namespace Zelmor {
namespace {

class PlainButton : public UIButtonAbstract {};

using UIButtonAbstractTest = EngineTest;

TEST_F(UIButtonAbstractTest, AHiddenButtonTakesNoTapWhileItFadesAndThenGoes) {
    const auto button =
        Spawn<PlainButton>([](PlainButton& it) { it.canvasGroup = it.Owner().AddComponent<CanvasGroup>(); });
    button->Hide();
    EXPECT_FALSE(button->canvasGroup->interactable);
    EXPECT_FALSE(button->canvasGroup->blocksRaycasts);
    // At 0.2 seconds it is still fading; by 0.35 it has been switched off.
    RunSeconds(0.2F);
    EXPECT_TRUE(button->Owner().IsActiveSelf());
    EXPECT_GT(button->canvasGroup->alpha, 0);
    RunSeconds(0.15F);
    EXPECT_FALSE(button->Owner().IsActiveSelf());

    // The fade left the object inactive, so it is switched on before Show.
    button->Owner().SetActive(true);
    button->Show();
    EXPECT_EQ(button->canvasGroup->alpha, 1);
    EXPECT_TRUE(button->canvasGroup->interactable);
}

}  // namespace
}  // namespace Zelmor
